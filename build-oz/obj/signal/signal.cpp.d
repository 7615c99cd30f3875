build-oz/obj/signal/signal.cpp.o: signal/signal.cpp include/signal.h \
 include/bits/pid_t.h include/bits/uid_t.h include/bits/size_t.h \
 include/bits/sigset_t.h include/bits/timespec.h include/bits/time_t.h
include/signal.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/size_t.h:
include/bits/sigset_t.h:
include/bits/timespec.h:
include/bits/time_t.h:
