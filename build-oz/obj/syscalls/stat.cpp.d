build-oz/obj/syscalls/stat.cpp.o: syscalls/stat.cpp include/sys/stat.h \
 include/bits/time_t.h include/bits/timespec.h include/bits/off_t.h \
 include/bits/dev_t.h include/bits/ino_t.h include/bits/mode_t.h \
 include/bits/nlink_t.h include/bits/uid_t.h include/bits/gid_t.h \
 include/bits/blksize_t.h include/bits/blkcnt_t.h include/bits/at_flags.h \
 include/bits/file_modes.h include/fcntl.h include/bits/size_t.h \
 include/bits/ssize_t.h include/bits/pid_t.h include/bits/seek.h \
 internal/platform.h include/bits/sigset_t.h include/bits/timeval.h \
 include/bits/suseconds_t.h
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
include/fcntl.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/pid_t.h:
include/bits/seek.h:
internal/platform.h:
include/bits/sigset_t.h:
include/bits/timeval.h:
include/bits/suseconds_t.h:
