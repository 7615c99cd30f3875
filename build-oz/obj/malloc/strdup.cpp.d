build-oz/obj/malloc/strdup.cpp.o: malloc/strdup.cpp include/string.h \
 include/bits/null.h include/bits/size_t.h include/bits/locale_t.h \
 include/stdlib.h include/bits/wchar_t.h include/alloca.h
include/string.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/locale_t.h:
include/stdlib.h:
include/bits/wchar_t.h:
include/alloca.h:
