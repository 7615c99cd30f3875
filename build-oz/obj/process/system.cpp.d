build-oz/obj/process/system.cpp.o: process/system.cpp include/stdlib.h \
 include/bits/null.h include/bits/size_t.h include/bits/wchar_t.h \
 include/alloca.h include/errno.h include/signal.h include/bits/pid_t.h \
 include/bits/uid_t.h include/bits/sigset_t.h include/bits/timespec.h \
 include/bits/time_t.h include/unistd.h include/bits/ssize_t.h \
 include/bits/off_t.h include/bits/gid_t.h include/bits/useconds_t.h \
 include/bits/intptr_t.h include/bits/seek.h include/sys/wait.h
include/stdlib.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/alloca.h:
include/errno.h:
include/signal.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/sigset_t.h:
include/bits/timespec.h:
include/bits/time_t.h:
include/unistd.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/gid_t.h:
include/bits/useconds_t.h:
include/bits/intptr_t.h:
include/bits/seek.h:
include/sys/wait.h:
