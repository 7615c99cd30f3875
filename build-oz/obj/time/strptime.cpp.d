build-oz/obj/time/strptime.cpp.o: time/strptime.cpp include/time.h \
 include/bits/null.h include/bits/size_t.h include/bits/time_t.h \
 include/bits/clock_t.h include/bits/clockid_t.h include/bits/timespec.h \
 ctype/char_class.h time/calendar.h
include/time.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/time_t.h:
include/bits/clock_t.h:
include/bits/clockid_t.h:
include/bits/timespec.h:
ctype/char_class.h:
time/calendar.h:
