build-oz/obj/services/utmpx.cpp.o: services/utmpx.cpp include/utmpx.h \
 include/bits/pid_t.h include/bits/timeval.h include/bits/time_t.h \
 include/bits/suseconds_t.h include/stdint.h include/bits/intptr_t.h \
 include/utmp.h
include/utmpx.h:
include/bits/pid_t.h:
include/bits/timeval.h:
include/bits/time_t.h:
include/bits/suseconds_t.h:
include/stdint.h:
include/bits/intptr_t.h:
include/utmp.h:
