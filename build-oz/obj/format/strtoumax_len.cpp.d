build-oz/obj/format/strtoumax_len.cpp.o: format/strtoumax_len.cpp \
 include/inttypes.h include/stdint.h include/bits/intptr_t.h \
 include/bits/size_t.h ctype/char_class.h
include/inttypes.h:
include/stdint.h:
include/bits/intptr_t.h:
include/bits/size_t.h:
ctype/char_class.h:
