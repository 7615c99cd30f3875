build-oz/obj/syscalls/cpu_set.cpp.o: syscalls/cpu_set.cpp include/sched.h \
 include/bits/pid_t.h include/bits/size_t.h include/bits/timespec.h \
 include/bits/time_t.h include/stdlib.h include/bits/null.h \
 include/bits/wchar_t.h include/alloca.h
include/sched.h:
include/bits/pid_t.h:
include/bits/size_t.h:
include/bits/timespec.h:
include/bits/time_t.h:
include/stdlib.h:
include/bits/null.h:
include/bits/wchar_t.h:
include/alloca.h:
