build-oz/obj/locale/ctype_l.cpp.o: locale/ctype_l.cpp include/ctype.h \
 include/bits/locale_t.h
include/ctype.h:
include/bits/locale_t.h:
