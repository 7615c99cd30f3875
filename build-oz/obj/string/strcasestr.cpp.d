build-oz/obj/string/strcasestr.cpp.o: string/strcasestr.cpp \
 include/string.h include/bits/null.h include/bits/size_t.h \
 include/bits/locale_t.h ctype/char_class.h
include/string.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/locale_t.h:
ctype/char_class.h:
