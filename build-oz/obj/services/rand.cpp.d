build-oz/obj/services/rand.cpp.o: services/rand.cpp include/stdlib.h \
 include/bits/null.h include/bits/size_t.h include/bits/wchar_t.h \
 include/alloca.h
include/stdlib.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/alloca.h:
