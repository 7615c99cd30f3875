build-oz/obj/stdio/buffering.cpp.o: stdio/buffering.cpp include/stdio.h \
 include/bits/null.h include/bits/size_t.h include/bits/ssize_t.h \
 include/bits/off_t.h include/bits/va_list.h include/errno.h \
 stdio/stream.h
include/stdio.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/va_list.h:
include/errno.h:
stdio/stream.h:
