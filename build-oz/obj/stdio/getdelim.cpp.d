build-oz/obj/stdio/getdelim.cpp.o: stdio/getdelim.cpp include/stdio.h \
 include/bits/null.h include/bits/size_t.h include/bits/ssize_t.h \
 include/bits/off_t.h include/bits/va_list.h include/stdlib.h \
 include/bits/wchar_t.h include/alloca.h include/errno.h include/limits.h \
 stdio/stream.h
include/stdio.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/va_list.h:
include/stdlib.h:
include/bits/wchar_t.h:
include/alloca.h:
include/errno.h:
include/limits.h:
stdio/stream.h:
