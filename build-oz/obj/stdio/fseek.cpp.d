build-oz/obj/stdio/fseek.cpp.o: stdio/fseek.cpp include/stdio.h \
 include/bits/null.h include/bits/size_t.h include/bits/ssize_t.h \
 include/bits/off_t.h include/bits/va_list.h include/errno.h \
 include/limits.h
include/stdio.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/va_list.h:
include/errno.h:
include/limits.h:
