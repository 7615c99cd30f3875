build-oz/obj/stdio/lines.cpp.o: stdio/lines.cpp include/stdio.h \
 include/bits/null.h include/bits/size_t.h include/bits/ssize_t.h \
 include/bits/off_t.h include/bits/va_list.h include/string.h \
 include/bits/locale_t.h include/limits.h stdio/stream.h
include/stdio.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/va_list.h:
include/string.h:
include/bits/locale_t.h:
include/limits.h:
stdio/stream.h:
