build-oz/obj/services/rand48.cpp.o: services/rand48.cpp include/stdlib.h \
 include/bits/null.h include/bits/size_t.h include/bits/wchar_t.h \
 include/alloca.h include/stdint.h include/bits/intptr_t.h
include/stdlib.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/alloca.h:
include/stdint.h:
include/bits/intptr_t.h:
