build-oz/obj/string/libgen.cpp.o: string/libgen.cpp include/libgen.h
include/libgen.h:
