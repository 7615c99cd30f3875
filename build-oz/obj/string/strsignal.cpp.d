build-oz/obj/string/strsignal.cpp.o: string/strsignal.cpp \
 include/string.h include/bits/null.h include/bits/size_t.h \
 include/bits/locale_t.h include/signal.h include/bits/pid_t.h \
 include/bits/uid_t.h include/bits/sigset_t.h include/bits/timespec.h \
 include/bits/time_t.h include/stdio.h include/bits/ssize_t.h \
 include/bits/off_t.h include/bits/va_list.h
include/string.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/locale_t.h:
include/signal.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/sigset_t.h:
include/bits/timespec.h:
include/bits/time_t.h:
include/stdio.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/va_list.h:
