build-oz/obj/string/ffs.cpp.o: string/ffs.cpp include/strings.h \
 include/bits/size_t.h
include/strings.h:
include/bits/size_t.h:
