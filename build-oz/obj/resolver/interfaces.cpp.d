build-oz/obj/resolver/interfaces.cpp.o: resolver/interfaces.cpp \
 resolver/netlink.h include/stdint.h include/bits/intptr_t.h \
 include/net/if.h include/sys/socket.h include/bits/size_t.h \
 include/bits/ssize_t.h include/bits/socklen_t.h \
 include/bits/sa_family_t.h include/bits/pid_t.h include/bits/uid_t.h \
 include/bits/gid_t.h include/bits/iovec.h include/sys/ioctl.h \
 include/bits/sockios.h include/errno.h include/stdlib.h \
 include/bits/null.h include/bits/wchar_t.h include/alloca.h \
 include/string.h include/bits/locale_t.h include/unistd.h \
 include/bits/off_t.h include/bits/useconds_t.h include/bits/seek.h
resolver/netlink.h:
include/stdint.h:
include/bits/intptr_t.h:
include/net/if.h:
include/sys/socket.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/socklen_t.h:
include/bits/sa_family_t.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/gid_t.h:
include/bits/iovec.h:
include/sys/ioctl.h:
include/bits/sockios.h:
include/errno.h:
include/stdlib.h:
include/bits/null.h:
include/bits/wchar_t.h:
include/alloca.h:
include/string.h:
include/bits/locale_t.h:
include/unistd.h:
include/bits/off_t.h:
include/bits/useconds_t.h:
include/bits/seek.h:
