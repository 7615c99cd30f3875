build-oz/obj/syscalls/umount.cpp.o: syscalls/umount.cpp \
 include/sys/mount.h include/sys/ioctl.h include/bits/sockios.h
include/sys/mount.h:
include/sys/ioctl.h:
include/bits/sockios.h:
