build-oz/obj/services/pseudo_terminal.cpp.o: services/pseudo_terminal.cpp \
 include/stdlib.h include/bits/null.h include/bits/size_t.h \
 include/bits/wchar_t.h include/alloca.h include/errno.h include/fcntl.h \
 include/bits/ssize_t.h include/bits/off_t.h include/bits/pid_t.h \
 include/bits/mode_t.h include/bits/at_flags.h include/bits/file_modes.h \
 include/bits/seek.h include/stdio.h include/bits/va_list.h \
 include/sys/ioctl.h include/bits/sockios.h
include/stdlib.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/alloca.h:
include/errno.h:
include/fcntl.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/pid_t.h:
include/bits/mode_t.h:
include/bits/at_flags.h:
include/bits/file_modes.h:
include/bits/seek.h:
include/stdio.h:
include/bits/va_list.h:
include/sys/ioctl.h:
include/bits/sockios.h:
