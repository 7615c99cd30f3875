build-oz/obj/syscalls/identity.cpp.o: syscalls/identity.cpp \
 include/unistd.h include/bits/null.h include/bits/size_t.h \
 include/bits/ssize_t.h include/bits/off_t.h include/bits/pid_t.h \
 include/bits/uid_t.h include/bits/gid_t.h include/bits/useconds_t.h \
 include/bits/intptr_t.h include/bits/seek.h
include/unistd.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/gid_t.h:
include/bits/useconds_t.h:
include/bits/intptr_t.h:
include/bits/seek.h:
