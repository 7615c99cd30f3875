build-oz/obj/stdio/printf.cpp.o: stdio/printf.cpp include/stdio.h \
 include/bits/null.h include/bits/size_t.h include/bits/ssize_t.h \
 include/bits/off_t.h include/bits/va_list.h include/errno.h \
 include/stdarg.h include/stdlib.h include/bits/wchar_t.h \
 include/alloca.h include/string.h include/bits/locale_t.h
include/stdio.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/va_list.h:
include/errno.h:
include/stdarg.h:
include/stdlib.h:
include/bits/wchar_t.h:
include/alloca.h:
include/string.h:
include/bits/locale_t.h:
