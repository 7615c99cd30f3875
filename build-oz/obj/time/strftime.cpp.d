build-oz/obj/time/strftime.cpp.o: time/strftime.cpp include/time.h \
 include/bits/null.h include/bits/size_t.h include/bits/time_t.h \
 include/bits/clock_t.h include/bits/clockid_t.h include/bits/timespec.h \
 time/calendar.h
include/time.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/time_t.h:
include/bits/clock_t.h:
include/bits/clockid_t.h:
include/bits/timespec.h:
time/calendar.h:
