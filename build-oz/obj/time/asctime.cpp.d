build-oz/obj/time/asctime.cpp.o: time/asctime.cpp include/time.h \
 include/bits/null.h include/bits/size_t.h include/bits/time_t.h \
 include/bits/clock_t.h include/bits/clockid_t.h include/bits/timespec.h \
 include/stdio.h include/bits/ssize_t.h include/bits/off_t.h \
 include/bits/va_list.h include/errno.h
include/time.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/time_t.h:
include/bits/clock_t.h:
include/bits/clockid_t.h:
include/bits/timespec.h:
include/stdio.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/va_list.h:
include/errno.h:
