build-oz/obj/string/mempcpy.cpp.o: string/mempcpy.cpp include/string.h \
 include/bits/null.h include/bits/size_t.h include/bits/locale_t.h
include/string.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/locale_t.h:
