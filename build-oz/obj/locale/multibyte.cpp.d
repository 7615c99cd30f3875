build-oz/obj/locale/multibyte.cpp.o: locale/multibyte.cpp include/wchar.h \
 include/bits/null.h include/bits/size_t.h include/bits/wchar_t.h \
 include/bits/wint_t.h include/bits/mbstate_t.h include/bits/locale_t.h \
 include/stdlib.h include/alloca.h include/stdio.h include/bits/ssize_t.h \
 include/bits/off_t.h include/bits/va_list.h include/errno.h
include/wchar.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/bits/wint_t.h:
include/bits/mbstate_t.h:
include/bits/locale_t.h:
include/stdlib.h:
include/alloca.h:
include/stdio.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/va_list.h:
include/errno.h:
