build-oz/obj/syscalls/alarm.cpp.o: syscalls/alarm.cpp include/unistd.h \
 include/bits/null.h include/bits/size_t.h include/bits/ssize_t.h \
 include/bits/off_t.h include/bits/pid_t.h include/bits/uid_t.h \
 include/bits/gid_t.h include/bits/useconds_t.h include/bits/intptr_t.h \
 include/bits/seek.h include/sys/time.h include/bits/time_t.h \
 include/bits/suseconds_t.h include/bits/timeval.h \
 include/bits/timeval32.h include/sys/select.h include/bits/timespec.h \
 include/bits/sigset_t.h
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
include/sys/time.h:
include/bits/time_t.h:
include/bits/suseconds_t.h:
include/bits/timeval.h:
include/bits/timeval32.h:
include/sys/select.h:
include/bits/timespec.h:
include/bits/sigset_t.h:
