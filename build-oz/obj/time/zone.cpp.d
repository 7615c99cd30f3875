build-oz/obj/time/zone.cpp.o: time/zone.cpp include/time.h \
 include/bits/null.h include/bits/size_t.h include/bits/time_t.h \
 include/bits/clock_t.h include/bits/clockid_t.h include/bits/timespec.h \
 include/errno.h include/stdlib.h include/bits/wchar_t.h include/alloca.h \
 include/string.h include/bits/locale_t.h time/calendar.h
include/time.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/time_t.h:
include/bits/clock_t.h:
include/bits/clockid_t.h:
include/bits/timespec.h:
include/errno.h:
include/stdlib.h:
include/bits/wchar_t.h:
include/alloca.h:
include/string.h:
include/bits/locale_t.h:
time/calendar.h:
