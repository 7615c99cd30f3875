build-oz/obj/syscalls/mkfifo.cpp.o: syscalls/mkfifo.cpp \
 include/sys/stat.h include/bits/time_t.h include/bits/timespec.h \
 include/bits/off_t.h include/bits/dev_t.h include/bits/ino_t.h \
 include/bits/mode_t.h include/bits/nlink_t.h include/bits/uid_t.h \
 include/bits/gid_t.h include/bits/blksize_t.h include/bits/blkcnt_t.h \
 include/bits/at_flags.h include/bits/file_modes.h
include/sys/stat.h:
include/bits/time_t.h:
include/bits/timespec.h:
include/bits/off_t.h:
include/bits/dev_t.h:
include/bits/ino_t.h:
include/bits/mode_t.h:
include/bits/nlink_t.h:
include/bits/uid_t.h:
include/bits/gid_t.h:
include/bits/blksize_t.h:
include/bits/blkcnt_t.h:
include/bits/at_flags.h:
include/bits/file_modes.h:
