/* sys/statvfs.h: the portable form of file-system statistics. */
#ifndef _SYS_STATVFS_H
#define _SYS_STATVFS_H

#include <bits/fsblkcnt_t.h>
#include <bits/fsfilcnt_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Bits of f_flag, the kernel's mount flags. */
#define ST_RDONLY      1
#define ST_NOSUID      2
#define ST_NODEV       4
#define ST_NOEXEC      8
#define ST_SYNCHRONOUS 16
#define ST_MANDLOCK    64
#define ST_NOATIME     1024
#define ST_NODIRATIME  2048
#define ST_RELATIME    4096

/* Block counts are in units of f_frsize. */
struct statvfs {
	unsigned long f_bsize;
	unsigned long f_frsize;
	fsblkcnt_t f_blocks;
	fsblkcnt_t f_bfree;
	fsblkcnt_t f_bavail;
	fsfilcnt_t f_files;
	fsfilcnt_t f_ffree;
	fsfilcnt_t f_favail;
	unsigned long f_fsid;
	unsigned long f_flag;
	unsigned long f_namemax;
};

int statvfs(const char *path, struct statvfs *buffer);
int fstatvfs(int fd, struct statvfs *buffer);

#ifdef __cplusplus
}
#endif

#endif
