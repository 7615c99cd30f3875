build-oz/obj/services/openpty.cpp.o: services/openpty.cpp include/pty.h \
 include/termios.h include/bits/pid_t.h include/sys/ioctl.h \
 include/bits/sockios.h include/stdlib.h include/bits/null.h \
 include/bits/size_t.h include/bits/wchar_t.h include/alloca.h \
 include/stdio.h include/bits/ssize_t.h include/bits/off_t.h \
 include/bits/va_list.h include/string.h include/bits/locale_t.h \
 include/fcntl.h include/bits/mode_t.h include/bits/at_flags.h \
 include/bits/file_modes.h include/bits/seek.h include/unistd.h \
 include/bits/uid_t.h include/bits/gid_t.h include/bits/useconds_t.h \
 include/bits/intptr_t.h include/errno.h
include/pty.h:
include/termios.h:
include/bits/pid_t.h:
include/sys/ioctl.h:
include/bits/sockios.h:
include/stdlib.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/alloca.h:
include/stdio.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/va_list.h:
include/string.h:
include/bits/locale_t.h:
include/fcntl.h:
include/bits/mode_t.h:
include/bits/at_flags.h:
include/bits/file_modes.h:
include/bits/seek.h:
include/unistd.h:
include/bits/uid_t.h:
include/bits/gid_t.h:
include/bits/useconds_t.h:
include/bits/intptr_t.h:
include/errno.h:
