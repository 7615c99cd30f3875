build-oz/obj/services/hasmntopt.cpp.o: services/hasmntopt.cpp \
 include/mntent.h include/stdio.h include/bits/null.h \
 include/bits/size_t.h include/bits/ssize_t.h include/bits/off_t.h \
 include/bits/va_list.h include/string.h include/bits/locale_t.h
include/mntent.h:
include/stdio.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/va_list.h:
include/string.h:
include/bits/locale_t.h:
