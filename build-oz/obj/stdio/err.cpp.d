build-oz/obj/stdio/err.cpp.o: stdio/err.cpp include/err.h \
 include/bits/va_list.h include/errno.h include/signal.h \
 include/bits/pid_t.h include/bits/uid_t.h include/bits/size_t.h \
 include/bits/sigset_t.h include/bits/timespec.h include/bits/time_t.h \
 include/stdio.h include/bits/null.h include/bits/ssize_t.h \
 include/bits/off_t.h include/stdlib.h include/bits/wchar_t.h \
 include/alloca.h include/string.h include/bits/locale_t.h stdio/stream.h
include/err.h:
include/bits/va_list.h:
include/errno.h:
include/signal.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/size_t.h:
include/bits/sigset_t.h:
include/bits/timespec.h:
include/bits/time_t.h:
include/stdio.h:
include/bits/null.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/stdlib.h:
include/bits/wchar_t.h:
include/alloca.h:
include/string.h:
include/bits/locale_t.h:
stdio/stream.h:
