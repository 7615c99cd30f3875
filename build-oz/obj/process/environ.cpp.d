build-oz/obj/process/environ.cpp.o: process/environ.cpp include/stdlib.h \
 include/bits/null.h include/bits/size_t.h include/bits/wchar_t.h \
 include/alloca.h include/string.h include/bits/locale_t.h \
 include/errno.h include/unistd.h include/bits/ssize_t.h \
 include/bits/off_t.h include/bits/pid_t.h include/bits/uid_t.h \
 include/bits/gid_t.h include/bits/useconds_t.h include/bits/intptr_t.h \
 include/bits/seek.h process/environ.h include/stddef.h \
 include/bits/ptrdiff_t.h
include/stdlib.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/wchar_t.h:
include/alloca.h:
include/string.h:
include/bits/locale_t.h:
include/errno.h:
include/unistd.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/gid_t.h:
include/bits/useconds_t.h:
include/bits/intptr_t.h:
include/bits/seek.h:
process/environ.h:
include/stddef.h:
include/bits/ptrdiff_t.h:
