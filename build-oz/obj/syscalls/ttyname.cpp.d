build-oz/obj/syscalls/ttyname.cpp.o: syscalls/ttyname.cpp \
 include/unistd.h include/bits/null.h include/bits/size_t.h \
 include/bits/ssize_t.h include/bits/off_t.h include/bits/pid_t.h \
 include/bits/uid_t.h include/bits/gid_t.h include/bits/useconds_t.h \
 include/bits/intptr_t.h include/bits/seek.h include/errno.h \
 include/stdio.h include/bits/va_list.h include/sys/stat.h \
 include/bits/time_t.h include/bits/timespec.h include/bits/dev_t.h \
 include/bits/ino_t.h include/bits/mode_t.h include/bits/nlink_t.h \
 include/bits/blksize_t.h include/bits/blkcnt_t.h include/bits/at_flags.h \
 include/bits/file_modes.h
include/unistd.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/gid_t.h:
include/bits/useconds_t.h:
include/bits/intptr_t.h:
include/bits/seek.h:
include/errno.h:
include/stdio.h:
include/bits/va_list.h:
include/sys/stat.h:
include/bits/time_t.h:
include/bits/timespec.h:
include/bits/dev_t.h:
include/bits/ino_t.h:
include/bits/mode_t.h:
include/bits/nlink_t.h:
include/bits/blksize_t.h:
include/bits/blkcnt_t.h:
include/bits/at_flags.h:
include/bits/file_modes.h:
