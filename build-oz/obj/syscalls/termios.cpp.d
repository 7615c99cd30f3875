build-oz/obj/syscalls/termios.cpp.o: syscalls/termios.cpp \
 include/termios.h include/bits/pid_t.h include/errno.h \
 include/sys/ioctl.h include/bits/sockios.h
include/termios.h:
include/bits/pid_t.h:
include/errno.h:
include/sys/ioctl.h:
include/bits/sockios.h:
