build-oz/obj/malloc/malloc.cpp.o: malloc/malloc.cpp include/stdlib.h \
 include/bits/null.h include/bits/size_t.h include/bits/wchar_t.h \
 include/alloca.h include/errno.h include/stddef.h \
 include/bits/ptrdiff_t.h include/stdint.h include/bits/intptr_t.h \
 include/string.h include/bits/locale_t.h include/sys/mman.h \
 include/bits/off_t.h internal/platform.h include/bits/time_t.h \
 include/bits/sigset_t.h include/bits/timespec.h include/bits/timeval.h \
 include/bits/suseconds_t.h startup/process.h
include/stdlib.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/alloca.h:
include/errno.h:
include/stddef.h:
include/bits/ptrdiff_t.h:
include/stdint.h:
include/bits/intptr_t.h:
include/string.h:
include/bits/locale_t.h:
include/sys/mman.h:
include/bits/off_t.h:
internal/platform.h:
include/bits/time_t.h:
include/bits/sigset_t.h:
include/bits/timespec.h:
include/bits/timeval.h:
include/bits/suseconds_t.h:
startup/process.h:
