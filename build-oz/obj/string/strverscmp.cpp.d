build-oz/obj/string/strverscmp.cpp.o: string/strverscmp.cpp \
 include/string.h include/bits/null.h include/bits/size_t.h \
 include/bits/locale_t.h
include/string.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/locale_t.h:
