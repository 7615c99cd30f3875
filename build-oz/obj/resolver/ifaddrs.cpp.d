build-oz/obj/resolver/ifaddrs.cpp.o: resolver/ifaddrs.cpp \
 resolver/netlink.h include/stdint.h include/bits/intptr_t.h \
 include/ifaddrs.h include/sys/socket.h include/bits/size_t.h \
 include/bits/ssize_t.h include/bits/socklen_t.h \
 include/bits/sa_family_t.h include/bits/pid_t.h include/bits/uid_t.h \
 include/bits/gid_t.h include/bits/iovec.h include/net/if.h \
 include/netinet/in.h include/netpacket/packet.h include/errno.h \
 include/stdlib.h include/bits/null.h include/bits/wchar_t.h \
 include/alloca.h include/string.h include/bits/locale_t.h
resolver/netlink.h:
include/stdint.h:
include/bits/intptr_t.h:
include/ifaddrs.h:
include/sys/socket.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/socklen_t.h:
include/bits/sa_family_t.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/gid_t.h:
include/bits/iovec.h:
include/net/if.h:
include/netinet/in.h:
include/netpacket/packet.h:
include/errno.h:
include/stdlib.h:
include/bits/null.h:
include/bits/wchar_t.h:
include/alloca.h:
include/string.h:
include/bits/locale_t.h:
