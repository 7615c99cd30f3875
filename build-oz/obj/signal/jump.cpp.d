build-oz/obj/signal/jump.cpp.o: signal/jump.cpp include/setjmp.h \
 include/bits/sigset_t.h include/signal.h include/bits/pid_t.h \
 include/bits/uid_t.h include/bits/size_t.h include/bits/timespec.h \
 include/bits/time_t.h include/stddef.h include/bits/null.h \
 include/bits/ptrdiff_t.h include/bits/wchar_t.h internal/platform.h \
 include/bits/off_t.h include/bits/timeval.h include/bits/suseconds_t.h \
 signal/jump_slots.h
include/setjmp.h:
include/bits/sigset_t.h:
include/signal.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/size_t.h:
include/bits/timespec.h:
include/bits/time_t.h:
include/stddef.h:
include/bits/null.h:
include/bits/ptrdiff_t.h:
include/bits/wchar_t.h:
internal/platform.h:
include/bits/off_t.h:
include/bits/timeval.h:
include/bits/suseconds_t.h:
signal/jump_slots.h:
