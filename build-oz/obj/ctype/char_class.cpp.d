build-oz/obj/ctype/char_class.cpp.o: ctype/char_class.cpp \
 ctype/char_class.h
ctype/char_class.h:
