build-oz/obj/zlib/trees.c.o: /root/.cache/ember/zlib/source/trees.c \
 /root/.cache/ember/zlib/source/deflate.h \
 /root/.cache/ember/zlib/source/zutil.h \
 /root/.cache/ember/zlib/source/zlib.h \
 /root/.cache/ember/zlib/source/zconf.h include/stddef.h \
 include/bits/null.h include/bits/size_t.h include/bits/ptrdiff_t.h \
 include/bits/wchar_t.h include/limits.h include/sys/types.h \
 include/bits/ssize_t.h include/bits/off_t.h include/bits/pid_t.h \
 include/bits/uid_t.h include/bits/gid_t.h include/bits/id_t.h \
 include/bits/mode_t.h include/bits/dev_t.h include/bits/ino_t.h \
 include/bits/nlink_t.h include/bits/time_t.h include/bits/suseconds_t.h \
 include/bits/useconds_t.h include/bits/clock_t.h \
 include/bits/clockid_t.h include/bits/blksize_t.h \
 include/bits/blkcnt_t.h include/bits/fsblkcnt_t.h \
 include/bits/fsfilcnt_t.h include/stdarg.h include/bits/va_list.h \
 include/unistd.h include/bits/intptr_t.h include/bits/seek.h \
 include/string.h include/bits/locale_t.h include/stdlib.h \
 include/alloca.h /root/.cache/ember/zlib/source/trees.h
/root/.cache/ember/zlib/source/deflate.h:
/root/.cache/ember/zlib/source/zutil.h:
/root/.cache/ember/zlib/source/zlib.h:
/root/.cache/ember/zlib/source/zconf.h:
include/stddef.h:
include/bits/null.h:
include/bits/size_t.h:
include/bits/ptrdiff_t.h:
include/bits/wchar_t.h:
include/limits.h:
include/sys/types.h:
include/bits/ssize_t.h:
include/bits/off_t.h:
include/bits/pid_t.h:
include/bits/uid_t.h:
include/bits/gid_t.h:
include/bits/id_t.h:
include/bits/mode_t.h:
include/bits/dev_t.h:
include/bits/ino_t.h:
include/bits/nlink_t.h:
include/bits/time_t.h:
include/bits/suseconds_t.h:
include/bits/useconds_t.h:
include/bits/clock_t.h:
include/bits/clockid_t.h:
include/bits/blksize_t.h:
include/bits/blkcnt_t.h:
include/bits/fsblkcnt_t.h:
include/bits/fsfilcnt_t.h:
include/stdarg.h:
include/bits/va_list.h:
include/unistd.h:
include/bits/intptr_t.h:
include/bits/seek.h:
include/string.h:
include/bits/locale_t.h:
include/stdlib.h:
include/alloca.h:
/root/.cache/ember/zlib/source/trees.h:
