build-oz/obj/locale/wctype.cpp.o: locale/wctype.cpp include/wctype.h \
 include/bits/wint_t.h include/bits/locale_t.h include/wchar.h \
 include/bits/null.h include/bits/size_t.h include/bits/wchar_t.h \
 include/bits/mbstate_t.h include/ctype.h
include/wctype.h:
include/bits/wint_t.h:
include/bits/locale_t.h:
include/wchar.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/bits/mbstate_t.h:
include/ctype.h:
