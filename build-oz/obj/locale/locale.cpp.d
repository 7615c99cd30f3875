build-oz/obj/locale/locale.cpp.o: locale/locale.cpp include/locale.h \
 include/bits/null.h include/bits/locale_t.h include/langinfo.h \
 include/limits.h include/errno.h
include/locale.h:
include/bits/null.h:
include/bits/locale_t.h:
include/langinfo.h:
include/limits.h:
include/errno.h:
