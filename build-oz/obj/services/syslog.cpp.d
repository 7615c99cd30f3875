build-oz/obj/services/syslog.cpp.o: services/syslog.cpp include/syslog.h \
 include/bits/va_list.h include/fcntl.h include/bits/size_t.h \
 include/bits/ssize_t.h include/bits/off_t.h include/bits/pid_t.h \
 include/bits/mode_t.h include/bits/at_flags.h include/bits/file_modes.h \
 include/bits/seek.h include/stdarg.h include/stdio.h include/bits/null.h \
 include/string.h include/bits/locale_t.h include/unistd.h \
 include/bits/uid_t.h include/bits/gid_t.h include/bits/useconds_t.h \
 include/bits/intptr_t.h
include/syslog.h:
include/bits/va_list.h:
include/fcntl.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/pid_t.h:
include/bits/mode_t.h:
include/bits/at_flags.h:
include/bits/file_modes.h:
include/bits/seek.h:
include/stdarg.h:
include/stdio.h:
include/bits/null.h:
include/string.h:
include/bits/locale_t.h:
include/unistd.h:
include/bits/uid_t.h:
include/bits/gid_t.h:
include/bits/useconds_t.h:
include/bits/intptr_t.h:
