build-oz/obj/resolver/netlink.cpp.o: resolver/netlink.cpp \
 resolver/netlink.h include/stdint.h include/bits/intptr_t.h \
 include/errno.h include/string.h include/bits/null.h \
 include/bits/size_t.h include/bits/locale_t.h include/unistd.h \
 include/bits/ssize_t.h include/bits/off_t.h include/bits/pid_t.h \
 include/bits/uid_t.h include/bits/gid_t.h include/bits/useconds_t.h \
 include/bits/seek.h include/sys/socket.h include/bits/socklen_t.h \
 include/bits/sa_family_t.h include/bits/iovec.h
resolver/netlink.h:
include/stdint.h:
include/bits/intptr_t.h:
include/errno.h:
include/string.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/locale_t.h:
include/unistd.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/gid_t.h:
include/bits/useconds_t.h:
include/bits/seek.h:
include/sys/socket.h:
include/bits/socklen_t.h:
include/bits/sa_family_t.h:
include/bits/iovec.h:
