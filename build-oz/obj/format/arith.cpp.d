build-oz/obj/format/arith.cpp.o: format/arith.cpp include/stdlib.h \
 include/bits/null.h include/bits/size_t.h include/bits/wchar_t.h \
 include/alloca.h
include/stdlib.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/alloca.h:
