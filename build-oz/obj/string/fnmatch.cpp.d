build-oz/obj/string/fnmatch.cpp.o: string/fnmatch.cpp include/fnmatch.h \
 include/ctype.h include/bits/locale_t.h include/stdint.h \
 include/bits/intptr_t.h include/stdlib.h include/bits/null.h \
 include/bits/size_t.h include/bits/wchar_t.h include/alloca.h \
 include/string.h
include/fnmatch.h:
include/ctype.h:
include/bits/locale_t.h:
include/stdint.h:
include/bits/intptr_t.h:
include/stdlib.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/alloca.h:
include/string.h:
