build-oz/obj/format/vsnprintf.cpp.o: format/vsnprintf.cpp include/stdio.h \
 include/bits/null.h include/bits/size_t.h include/bits/ssize_t.h \
 include/bits/off_t.h include/bits/va_list.h include/errno.h \
 include/limits.h include/stdarg.h include/stdint.h \
 include/bits/intptr_t.h include/string.h include/bits/locale_t.h \
 internal/platform.h include/bits/time_t.h include/bits/sigset_t.h \
 include/bits/timespec.h include/bits/timeval.h \
 include/bits/suseconds_t.h
include/stdio.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/va_list.h:
include/errno.h:
include/limits.h:
include/stdarg.h:
include/stdint.h:
include/bits/intptr_t.h:
include/string.h:
include/bits/locale_t.h:
internal/platform.h:
include/bits/time_t.h:
include/bits/sigset_t.h:
include/bits/timespec.h:
include/bits/timeval.h:
include/bits/suseconds_t.h:
