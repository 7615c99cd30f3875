build-oz/obj/string/copy.cpp.o: string/copy.cpp include/string.h \
 include/bits/null.h include/bits/size_t.h include/bits/locale_t.h \
 include/stdint.h include/bits/intptr_t.h string/word.h include/stddef.h \
 include/bits/ptrdiff_t.h include/bits/wchar_t.h internal/platform.h \
 include/bits/off_t.h include/bits/time_t.h include/bits/sigset_t.h \
 include/bits/timespec.h include/bits/timeval.h \
 include/bits/suseconds_t.h
include/string.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/locale_t.h:
include/stdint.h:
include/bits/intptr_t.h:
string/word.h:
include/stddef.h:
include/bits/ptrdiff_t.h:
include/bits/wchar_t.h:
internal/platform.h:
include/bits/off_t.h:
include/bits/time_t.h:
include/bits/sigset_t.h:
include/bits/timespec.h:
include/bits/timeval.h:
include/bits/suseconds_t.h:
