build-oz/obj/locale/collate.cpp.o: locale/collate.cpp include/string.h \
 include/bits/null.h include/bits/size_t.h include/bits/locale_t.h
include/string.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/locale_t.h:
