build-oz/obj/ctype/ctype.cpp.o: ctype/ctype.cpp include/ctype.h \
 include/bits/locale_t.h ctype/char_class.h
include/ctype.h:
include/bits/locale_t.h:
ctype/char_class.h:
