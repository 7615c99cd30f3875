build-oz/obj/resolver/networks.cpp.o: resolver/networks.cpp \
 resolver/lookup.h include/netdb.h include/netinet/in.h include/stdint.h \
 include/bits/intptr_t.h include/sys/socket.h include/bits/size_t.h \
 include/bits/ssize_t.h include/bits/socklen_t.h \
 include/bits/sa_family_t.h include/bits/pid_t.h include/bits/uid_t.h \
 include/bits/gid_t.h include/bits/iovec.h include/stdio.h \
 include/bits/null.h include/bits/off_t.h include/bits/va_list.h \
 include/stdlib.h include/bits/wchar_t.h include/alloca.h \
 include/string.h include/bits/locale_t.h include/strings.h
resolver/lookup.h:
include/netdb.h:
include/netinet/in.h:
include/stdint.h:
include/bits/intptr_t.h:
include/sys/socket.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/socklen_t.h:
include/bits/sa_family_t.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/gid_t.h:
include/bits/iovec.h:
include/stdio.h:
include/bits/null.h:
include/bits/off_t.h:
include/bits/va_list.h:
include/stdlib.h:
include/bits/wchar_t.h:
include/alloca.h:
include/string.h:
include/bits/locale_t.h:
include/strings.h:
