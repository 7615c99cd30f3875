build-oz/obj/startup/sysconf.cpp.o: startup/sysconf.cpp include/errno.h \
 include/fcntl.h include/bits/size_t.h include/bits/ssize_t.h \
 include/bits/off_t.h include/bits/pid_t.h include/bits/mode_t.h \
 include/bits/at_flags.h include/bits/file_modes.h include/bits/seek.h \
 include/limits.h include/sched.h include/bits/timespec.h \
 include/bits/time_t.h include/unistd.h include/bits/null.h \
 include/bits/uid_t.h include/bits/gid_t.h include/bits/useconds_t.h \
 include/bits/intptr_t.h include/sys/auxv.h include/sys/resource.h \
 include/bits/id_t.h include/bits/timeval32.h include/sys/sysinfo.h \
 startup/process.h
include/errno.h:
include/fcntl.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/pid_t.h:
include/bits/mode_t.h:
include/bits/at_flags.h:
include/bits/file_modes.h:
include/bits/seek.h:
include/limits.h:
include/sched.h:
include/bits/timespec.h:
include/bits/time_t.h:
include/unistd.h:
include/bits/null.h:
include/bits/uid_t.h:
include/bits/gid_t.h:
include/bits/useconds_t.h:
include/bits/intptr_t.h:
include/sys/auxv.h:
include/sys/resource.h:
include/bits/id_t.h:
include/bits/timeval32.h:
include/sys/sysinfo.h:
startup/process.h:
