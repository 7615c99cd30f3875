/* sys/statfs.h: file-system statistics. */
#ifndef _SYS_STATFS_H
#define _SYS_STATFS_H

#include <bits/fsblkcnt_t.h>
#include <bits/fsfilcnt_t.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
	int __val[2];
} fsid_t;

/* The kernel's statfs64 record in its EABI layout: 88 bytes, of which the kernel fills 84. */
struct statfs {
	unsigned long f_type;
	unsigned long f_bsize;
	fsblkcnt_t f_blocks;
	fsblkcnt_t f_bfree;
	fsblkcnt_t f_bavail;
	fsfilcnt_t f_files;
	fsfilcnt_t f_ffree;
	fsid_t f_fsid;
	unsigned long f_namelen;
	unsigned long f_frsize;
	unsigned long f_flags;
	unsigned long f_spare[4];
};

int statfs(const char *path, struct statfs *buffer);
int fstatfs(int fd, struct statfs *buffer);

#ifdef __cplusplus
}
#endif

#endif
