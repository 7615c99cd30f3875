build-oz/obj/startup/abort.cpp.o: startup/abort.cpp include/signal.h \
 include/bits/pid_t.h include/bits/uid_t.h include/bits/size_t.h \
 include/bits/sigset_t.h include/bits/timespec.h include/bits/time_t.h \
 include/stdlib.h include/bits/null.h include/bits/wchar_t.h \
 include/alloca.h include/unistd.h include/bits/ssize_t.h \
 include/bits/off_t.h include/bits/gid_t.h include/bits/useconds_t.h \
 include/bits/intptr_t.h include/bits/seek.h
include/signal.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/size_t.h:
include/bits/sigset_t.h:
include/bits/timespec.h:
include/bits/time_t.h:
include/stdlib.h:
include/bits/null.h:
include/bits/wchar_t.h:
include/alloca.h:
include/unistd.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/gid_t.h:
include/bits/useconds_t.h:
include/bits/intptr_t.h:
include/bits/seek.h:
