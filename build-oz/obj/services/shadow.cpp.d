build-oz/obj/services/shadow.cpp.o: services/shadow.cpp include/shadow.h \
 include/stdio.h include/bits/null.h include/bits/size_t.h \
 include/bits/ssize_t.h include/bits/off_t.h include/bits/va_list.h \
 include/errno.h include/string.h include/bits/locale_t.h
include/shadow.h:
include/stdio.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/va_list.h:
include/errno.h:
include/string.h:
include/bits/locale_t.h:
