build-oz/obj/format/strtod.cpp.o: format/strtod.cpp include/stdlib.h \
 include/bits/null.h include/bits/size_t.h include/bits/wchar_t.h \
 include/alloca.h include/stdint.h include/bits/intptr_t.h \
 include/errno.h ctype/char_class.h
include/stdlib.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/alloca.h:
include/stdint.h:
include/bits/intptr_t.h:
include/errno.h:
ctype/char_class.h:
