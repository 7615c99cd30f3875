build-oz/obj/services/users.cpp.o: services/users.cpp include/pwd.h \
 include/bits/size_t.h include/bits/uid_t.h include/bits/gid_t.h \
 include/grp.h include/errno.h include/string.h include/bits/null.h \
 include/bits/locale_t.h
include/pwd.h:
include/bits/size_t.h:
include/bits/uid_t.h:
include/bits/gid_t.h:
include/grp.h:
include/errno.h:
include/string.h:
include/bits/null.h:
include/bits/locale_t.h:
