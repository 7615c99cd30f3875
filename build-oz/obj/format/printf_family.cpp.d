build-oz/obj/format/printf_family.cpp.o: format/printf_family.cpp \
 include/stdio.h include/bits/null.h include/bits/size_t.h \
 include/bits/ssize_t.h include/bits/off_t.h include/bits/va_list.h \
 include/stdarg.h include/stdint.h include/bits/intptr_t.h \
 include/stdlib.h include/bits/wchar_t.h include/alloca.h
include/stdio.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/va_list.h:
include/stdarg.h:
include/stdint.h:
include/bits/intptr_t.h:
include/stdlib.h:
include/bits/wchar_t.h:
include/alloca.h:
