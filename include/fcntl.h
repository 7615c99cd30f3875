/* fcntl.h: opening files, descriptor control and the pipe-splicing calls. */
#ifndef _FCNTL_H
#define _FCNTL_H

#include <bits/size_t.h>
#include <bits/ssize_t.h>
#include <bits/off_t.h>
#include <bits/pid_t.h>
#include <bits/mode_t.h>
#include <bits/at_flags.h>
#include <bits/file_modes.h>
#include <bits/seek.h>

#ifdef __cplusplus
extern "C" {
#endif

#define O_ACCMODE   0003
#define O_RDONLY    00
#define O_WRONLY    01
#define O_RDWR      02
#define O_CREAT     0100
#define O_EXCL      0200
#define O_NOCTTY    0400
#define O_TRUNC     01000
#define O_APPEND    02000
#define O_NONBLOCK  04000
#define O_NDELAY    O_NONBLOCK
#define O_DSYNC     010000
#define O_ASYNC     020000
#define FASYNC      O_ASYNC
#define O_DIRECTORY 040000
#define O_NOFOLLOW  0100000
#define O_DIRECT    0200000
/* open() adds this itself; openat() passes the flags as they are. */
#define O_LARGEFILE 0400000
#define O_NOATIME   01000000
#define O_CLOEXEC   02000000
#define O_SYNC      04010000
#define O_RSYNC     O_SYNC
#define O_PATH      010000000
#define O_TMPFILE   020040000

#define F_DUPFD         0
#define F_GETFD         1
#define F_SETFD         2
#define F_GETFL         3
#define F_SETFL         4
/* The entry is the 64-bit fcntl call, so the plain lock commands take a struct flock
   with 64-bit offsets: they are the kernel's 64-bit lock commands. */
#define F_GETLK         12
#define F_SETLK         13
#define F_SETLKW        14
#define F_SETOWN        8
#define F_GETOWN        9
#define F_SETSIG        10
#define F_GETSIG        11
#define F_OFD_GETLK     36
#define F_OFD_SETLK     37
#define F_OFD_SETLKW    38
#define F_SETLEASE      1024
#define F_GETLEASE      1025
#define F_NOTIFY        1026
#define F_DUPFD_CLOEXEC 1030
#define F_SETPIPE_SZ    1031
#define F_GETPIPE_SZ    1032
#define F_ADD_SEALS     1033
#define F_GET_SEALS     1034

#define F_SEAL_SEAL   0x0001
#define F_SEAL_SHRINK 0x0002
#define F_SEAL_GROW   0x0004
#define F_SEAL_WRITE  0x0008

#define FD_CLOEXEC 1

#define F_RDLCK 0
#define F_WRLCK 1
#define F_UNLCK 2

#define SPLICE_F_MOVE     1
#define SPLICE_F_NONBLOCK 2
#define SPLICE_F_MORE     4
#define SPLICE_F_GIFT     8

/* The kernel's record with 64-bit offsets. */
struct flock {
	short l_type;
	short l_whence;
	off_t l_start;
	off_t l_len;
	pid_t l_pid;
};

/* Always opens with O_LARGEFILE added. */
int open(const char *path, int flags, ...);
int openat(int dirfd, const char *path, int flags, ...);
int creat(const char *path, mode_t mode);
int fcntl(int fd, int command, ...);

ssize_t splice(int fd_in, off_t *offset_in, int fd_out, off_t *offset_out, size_t length,
               unsigned int flags);
ssize_t tee(int fd_in, int fd_out, size_t length, unsigned int flags);

#define FALLOC_FL_KEEP_SIZE      0x01
#define FALLOC_FL_PUNCH_HOLE     0x02
#define FALLOC_FL_COLLAPSE_RANGE 0x08
#define FALLOC_FL_ZERO_RANGE     0x10
#define FALLOC_FL_INSERT_RANGE   0x20
#define FALLOC_FL_UNSHARE_RANGE  0x40

int fallocate(int fd, int mode, off_t offset, off_t length);
/* Returns 0 or the error number; errno is left as it was. A file system that cannot reserve
   space gives EOPNOTSUPP: nothing is written in its place. */
int posix_fallocate(int fd, off_t offset, off_t length);
ssize_t readahead(int fd, off_t offset, size_t count);

#ifdef __cplusplus
}
#endif

#if defined(_FORTIFY_SOURCE) && defined(__OPTIMIZE__)
#include <bits/fcntl_fortify.h>
#endif

#endif
