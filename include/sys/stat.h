/* sys/stat.h: file status, file modes and file times. */
#ifndef _SYS_STAT_H
#define _SYS_STAT_H

#include <bits/time_t.h>
#include <bits/timespec.h>
#include <bits/off_t.h>
#include <bits/dev_t.h>
#include <bits/ino_t.h>
#include <bits/mode_t.h>
#include <bits/nlink_t.h>
#include <bits/uid_t.h>
#include <bits/gid_t.h>
#include <bits/blksize_t.h>
#include <bits/blkcnt_t.h>
#include <bits/at_flags.h>
#include <bits/file_modes.h>

#ifdef __cplusplus
extern "C" {
#endif

/* m may be a full mode with permission bits; the mask drops them before the compare. */
#define S_ISLNK(m)  (((m) & S_IFMT) == S_IFLNK)
#define S_ISREG(m)  (((m) & S_IFMT) == S_IFREG)
#define S_ISDIR(m)  (((m) & S_IFMT) == S_IFDIR)
#define S_ISCHR(m)  (((m) & S_IFMT) == S_IFCHR)
#define S_ISBLK(m)  (((m) & S_IFMT) == S_IFBLK)
#define S_ISFIFO(m) (((m) & S_IFMT) == S_IFIFO)
#define S_ISSOCK(m) (((m) & S_IFMT) == S_IFSOCK)

/* The library's own record, filled from the kernel's statx record. Device numbers are in
   the 32-bit encoding of <sys/sysmacros.h>; only the low 32 bits of the inode number are kept. */
struct stat {
	dev_t st_dev;
	ino_t st_ino;
	/* 16 bits hold the statx stx_mode, which is also an unsigned short. */
	unsigned short st_mode;
	nlink_t st_nlink;
	uid_t st_uid;
	gid_t st_gid;
	dev_t st_rdev;
	off_t st_size;
	blksize_t st_blksize;
	blkcnt_t st_blocks;
	struct timespec st_atim;
	struct timespec st_mtim;
	struct timespec st_ctim;
};
/* These macros let older code use st_atime and its kin as the whole seconds; any other identifier
   spelled st_atime, st_mtime or st_ctime is rewritten too. */
#define st_atime st_atim.tv_sec
#define st_mtime st_mtim.tv_sec
#define st_ctime st_ctim.tv_sec

/* The kernel's extended status record, passed through unchanged. */
struct statx_timestamp {
	/* Signed 64-bit seconds relative to the epoch, with tv_nsec below 1000000000. */
	long long tv_sec;
	unsigned int tv_nsec;
	int __reserved;
};

/* Each field is meaningful only when its STATX_ bit is set in stx_mask on return; the fields and
   __spare3 add up to 256 bytes. */
struct statx {
	unsigned int stx_mask;
	unsigned int stx_blksize;
	unsigned long long stx_attributes;
	unsigned int stx_nlink;
	unsigned int stx_uid;
	unsigned int stx_gid;
	unsigned short stx_mode;
	unsigned short __spare0[1];
	unsigned long long stx_ino;
	unsigned long long stx_size;
	unsigned long long stx_blocks;
	unsigned long long stx_attributes_mask;
	struct statx_timestamp stx_atime;
	struct statx_timestamp stx_btime;
	struct statx_timestamp stx_ctime;
	struct statx_timestamp stx_mtime;
	unsigned int stx_rdev_major;
	unsigned int stx_rdev_minor;
	unsigned int stx_dev_major;
	unsigned int stx_dev_minor;
	unsigned long long stx_mnt_id;
	unsigned int stx_dio_mem_align;
	unsigned int stx_dio_offset_align;
	unsigned long long __spare3[12];
};

#define STATX_TYPE        0x00000001U
#define STATX_MODE        0x00000002U
#define STATX_NLINK       0x00000004U
#define STATX_UID         0x00000008U
#define STATX_GID         0x00000010U
#define STATX_ATIME       0x00000020U
#define STATX_MTIME       0x00000040U
#define STATX_CTIME       0x00000080U
#define STATX_INO         0x00000100U
#define STATX_SIZE        0x00000200U
#define STATX_BLOCKS      0x00000400U
/* STATX_BASIC_STATS is the eleven bits from STATX_TYPE to STATX_BLOCKS; STATX_ALL adds only
   STATX_BTIME, so STATX_MNT_ID and STATX_DIOALIGN must be asked for by name. */
#define STATX_BASIC_STATS 0x000007ffU
#define STATX_BTIME       0x00000800U
#define STATX_MNT_ID      0x00001000U
#define STATX_DIOALIGN    0x00002000U
#define STATX_ALL         0x00000fffU

/* Bits of stx_attributes, meaningful where the same bit is set in stx_attributes_mask. */
#define STATX_ATTR_COMPRESSED 0x00000004
#define STATX_ATTR_IMMUTABLE  0x00000010
#define STATX_ATTR_APPEND     0x00000020
#define STATX_ATTR_NODUMP     0x00000040
#define STATX_ATTR_ENCRYPTED  0x00000800
#define STATX_ATTR_AUTOMOUNT  0x00001000
#define STATX_ATTR_MOUNT_ROOT 0x00002000
#define STATX_ATTR_VERITY     0x00100000
#define STATX_ATTR_DAX        0x00200000

/* Special nanosecond values for utimensat. */
#define UTIME_NOW  ((1L << 30) - 1L)
/* UTIME_NOW is 1073741823 and UTIME_OMIT 1073741822, both above the largest real nanosecond count
   of 999999999, so utimensat can tell them from times; with either, tv_sec is ignored. */
#define UTIME_OMIT ((1L << 30) - 2L)

int stat(const char *path, struct stat *buffer);
int fstat(int fd, struct stat *buffer);
int lstat(const char *path, struct stat *buffer);
/* flags take AT_SYMLINK_NOFOLLOW to report on a link itself, as lstat does. */
int fstatat(int dirfd, const char *path, struct stat *buffer, int flags);
int statx(int dirfd, const char *path, int flags, unsigned int mask, struct statx *buffer);

int chmod(const char *path, mode_t mode);
int fchmod(int fd, mode_t mode);
/* The kernel call takes no flags: the flags argument is ignored. */
int fchmodat(int dirfd, const char *path, mode_t mode, int flags);
int mkdir(const char *path, mode_t mode);
int mkdirat(int dirfd, const char *path, mode_t mode);
int mknod(const char *path, mode_t mode, dev_t device);
int mkfifo(const char *path, mode_t mode);
int mknodat(int dirfd, const char *path, mode_t mode, dev_t device);
/* Sets the new mask and returns the previous one; it cannot fail. */
mode_t umask(mode_t mask);
/* times[0] is the access time and times[1] the modification time; a null times sets both to now. */
int utimensat(int dirfd, const char *path, const struct timespec times[2], int flags);
/* utimensat on the open file itself. */
int futimens(int fd, const struct timespec times[2]);

#ifdef __cplusplus
}
#endif

#endif
