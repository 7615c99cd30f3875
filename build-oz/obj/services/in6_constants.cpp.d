build-oz/obj/services/in6_constants.cpp.o: services/in6_constants.cpp \
 include/netinet/in.h include/stdint.h include/bits/intptr_t.h \
 include/sys/socket.h include/bits/size_t.h include/bits/ssize_t.h \
 include/bits/socklen_t.h include/bits/sa_family_t.h include/bits/pid_t.h \
 include/bits/uid_t.h include/bits/gid_t.h include/bits/iovec.h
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
