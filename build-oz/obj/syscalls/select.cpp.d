build-oz/obj/syscalls/select.cpp.o: syscalls/select.cpp \
 include/sys/select.h include/bits/time_t.h include/bits/suseconds_t.h \
 include/bits/timespec.h include/bits/timeval.h include/bits/sigset_t.h \
 include/poll.h include/errno.h syscalls/kernel.h include/sys/types.h \
 include/bits/size_t.h include/bits/ssize_t.h include/bits/off_t.h \
 include/bits/pid_t.h include/bits/uid_t.h include/bits/gid_t.h \
 include/bits/id_t.h include/bits/mode_t.h include/bits/dev_t.h \
 include/bits/ino_t.h include/bits/nlink_t.h include/bits/useconds_t.h \
 include/bits/clock_t.h include/bits/clockid_t.h include/bits/blksize_t.h \
 include/bits/blkcnt_t.h include/bits/fsblkcnt_t.h \
 include/bits/fsfilcnt_t.h include/sys/statfs.h include/sys/time.h \
 include/bits/timeval32.h include/sys/socket.h include/bits/socklen_t.h \
 include/bits/sa_family_t.h include/bits/iovec.h include/signal.h \
 include/sys/resource.h
include/sys/select.h:
include/bits/time_t.h:
include/bits/suseconds_t.h:
include/bits/timespec.h:
include/bits/timeval.h:
include/bits/sigset_t.h:
include/poll.h:
include/errno.h:
syscalls/kernel.h:
include/sys/types.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/gid_t.h:
include/bits/id_t.h:
include/bits/mode_t.h:
include/bits/dev_t.h:
include/bits/ino_t.h:
include/bits/nlink_t.h:
include/bits/useconds_t.h:
include/bits/clock_t.h:
include/bits/clockid_t.h:
include/bits/blksize_t.h:
include/bits/blkcnt_t.h:
include/bits/fsblkcnt_t.h:
include/bits/fsfilcnt_t.h:
include/sys/statfs.h:
include/sys/time.h:
include/bits/timeval32.h:
include/sys/socket.h:
include/bits/socklen_t.h:
include/bits/sa_family_t.h:
include/bits/iovec.h:
include/signal.h:
include/sys/resource.h:
