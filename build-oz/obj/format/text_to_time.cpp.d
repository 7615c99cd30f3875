build-oz/obj/format/text_to_time.cpp.o: format/text_to_time.cpp \
 include/time.h include/bits/null.h include/bits/size_t.h \
 include/bits/time_t.h include/bits/clock_t.h include/bits/clockid_t.h \
 include/bits/timespec.h include/sys/time.h include/bits/suseconds_t.h \
 include/bits/timeval.h include/bits/timeval32.h include/sys/select.h \
 include/bits/sigset_t.h include/inttypes.h include/stdint.h \
 include/bits/intptr_t.h ctype/char_class.h
include/time.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/time_t.h:
include/bits/clock_t.h:
include/bits/clockid_t.h:
include/bits/timespec.h:
include/sys/time.h:
include/bits/suseconds_t.h:
include/bits/timeval.h:
include/bits/timeval32.h:
include/sys/select.h:
include/bits/sigset_t.h:
include/inttypes.h:
include/stdint.h:
include/bits/intptr_t.h:
ctype/char_class.h:
