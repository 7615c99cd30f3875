build-oz/obj/locale/wcs.cpp.o: locale/wcs.cpp include/wchar.h \
 include/bits/null.h include/bits/size_t.h include/bits/wchar_t.h \
 include/bits/wint_t.h include/bits/mbstate_t.h include/bits/locale_t.h \
 include/wctype.h include/stdlib.h include/alloca.h
include/wchar.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/bits/wint_t.h:
include/bits/mbstate_t.h:
include/bits/locale_t.h:
include/wctype.h:
include/stdlib.h:
include/alloca.h:
