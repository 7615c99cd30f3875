build-oz/obj/locale/wcsto.cpp.o: locale/wcsto.cpp include/wchar.h \
 include/bits/null.h include/bits/size_t.h include/bits/wchar_t.h \
 include/bits/wint_t.h include/bits/mbstate_t.h include/bits/locale_t.h \
 include/stdlib.h include/alloca.h include/errno.h ctype/char_class.h
include/wchar.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/bits/wint_t.h:
include/bits/mbstate_t.h:
include/bits/locale_t.h:
include/stdlib.h:
include/alloca.h:
include/errno.h:
ctype/char_class.h:
