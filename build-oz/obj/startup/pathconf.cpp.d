build-oz/obj/startup/pathconf.cpp.o: startup/pathconf.cpp include/errno.h \
 include/limits.h include/string.h include/bits/null.h \
 include/bits/size_t.h include/bits/locale_t.h include/unistd.h \
 include/bits/ssize_t.h include/bits/off_t.h include/bits/pid_t.h \
 include/bits/uid_t.h include/bits/gid_t.h include/bits/useconds_t.h \
 include/bits/intptr_t.h include/bits/seek.h include/sys/statfs.h \
 include/bits/fsblkcnt_t.h include/bits/fsfilcnt_t.h
include/errno.h:
include/limits.h:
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
include/bits/intptr_t.h:
include/bits/seek.h:
include/sys/statfs.h:
include/bits/fsblkcnt_t.h:
include/bits/fsfilcnt_t.h:
