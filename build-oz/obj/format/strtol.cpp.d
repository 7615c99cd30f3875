build-oz/obj/format/strtol.cpp.o: format/strtol.cpp include/stdlib.h \
 include/bits/null.h include/bits/size_t.h include/bits/wchar_t.h \
 include/alloca.h include/inttypes.h include/stdint.h \
 include/bits/intptr_t.h include/errno.h include/limits.h \
 ctype/char_class.h
include/stdlib.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/alloca.h:
include/inttypes.h:
include/stdint.h:
include/bits/intptr_t.h:
include/errno.h:
include/limits.h:
ctype/char_class.h:
