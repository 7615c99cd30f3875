build-oz/obj/services/scandir.cpp.o: services/scandir.cpp \
 include/dirent.h include/bits/size_t.h include/bits/ssize_t.h \
 include/errno.h include/stdlib.h include/bits/null.h \
 include/bits/wchar_t.h include/alloca.h include/string.h \
 include/bits/locale_t.h
include/dirent.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/errno.h:
include/stdlib.h:
include/bits/null.h:
include/bits/wchar_t.h:
include/alloca.h:
include/string.h:
include/bits/locale_t.h:
