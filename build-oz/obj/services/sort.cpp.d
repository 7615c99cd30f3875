build-oz/obj/services/sort.cpp.o: services/sort.cpp include/errno.h \
 include/stdint.h include/bits/intptr_t.h include/stdlib.h \
 include/bits/null.h include/bits/size_t.h include/bits/wchar_t.h \
 include/alloca.h include/string.h include/bits/locale_t.h
include/errno.h:
include/stdint.h:
include/bits/intptr_t.h:
include/stdlib.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/alloca.h:
include/string.h:
include/bits/locale_t.h:
