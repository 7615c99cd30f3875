build-oz/obj/time/calendar.cpp.o: time/calendar.cpp include/time.h \
 include/bits/null.h include/bits/size_t.h include/bits/time_t.h \
 include/bits/clock_t.h include/bits/clockid_t.h include/bits/timespec.h \
 include/errno.h include/limits.h time/calendar.h
include/time.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/time_t.h:
include/bits/clock_t.h:
include/bits/clockid_t.h:
include/bits/timespec.h:
include/errno.h:
include/limits.h:
time/calendar.h:
