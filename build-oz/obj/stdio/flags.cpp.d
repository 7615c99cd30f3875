build-oz/obj/stdio/flags.cpp.o: stdio/flags.cpp include/stdio.h \
 include/bits/null.h include/bits/size_t.h include/bits/ssize_t.h \
 include/bits/off_t.h include/bits/va_list.h include/stddef.h \
 include/bits/ptrdiff_t.h include/bits/wchar_t.h stdio/stream.h
include/stdio.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/va_list.h:
include/stddef.h:
include/bits/ptrdiff_t.h:
include/bits/wchar_t.h:
stdio/stream.h:
