build-oz/obj/syscalls/signal_mask.cpp.o: syscalls/signal_mask.cpp \
 include/signal.h include/bits/pid_t.h include/bits/uid_t.h \
 include/bits/size_t.h include/bits/sigset_t.h include/bits/timespec.h \
 include/bits/time_t.h internal/platform.h include/bits/off_t.h \
 include/bits/timeval.h include/bits/suseconds_t.h syscalls/kernel.h \
 include/sys/types.h include/bits/ssize_t.h include/bits/gid_t.h \
 include/bits/id_t.h include/bits/mode_t.h include/bits/dev_t.h \
 include/bits/ino_t.h include/bits/nlink_t.h include/bits/useconds_t.h \
 include/bits/clock_t.h include/bits/clockid_t.h include/bits/blksize_t.h \
 include/bits/blkcnt_t.h include/bits/fsblkcnt_t.h \
 include/bits/fsfilcnt_t.h include/sys/select.h include/sys/statfs.h \
 include/sys/time.h include/bits/timeval32.h include/sys/socket.h \
 include/bits/socklen_t.h include/bits/sa_family_t.h include/bits/iovec.h \
 include/poll.h include/sys/resource.h
include/signal.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/size_t.h:
include/bits/sigset_t.h:
include/bits/timespec.h:
include/bits/time_t.h:
internal/platform.h:
include/bits/off_t.h:
include/bits/timeval.h:
include/bits/suseconds_t.h:
syscalls/kernel.h:
include/sys/types.h:
include/bits/ssize_t.h:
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
include/sys/select.h:
include/sys/statfs.h:
include/sys/time.h:
include/bits/timeval32.h:
include/sys/socket.h:
include/bits/socklen_t.h:
include/bits/sa_family_t.h:
include/bits/iovec.h:
include/poll.h:
include/sys/resource.h:
