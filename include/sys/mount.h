/* sys/mount.h: mounting, unmounting and switching the root file system. */
#ifndef _SYS_MOUNT_H
#define _SYS_MOUNT_H

/* The block-device requests below are made with ioctl. */
#include <sys/ioctl.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Each MS_ value below is its own bit, ORed together into the flags of mount; no flag here uses
   512, and MS_VERBOSE is only a second name for MS_SILENT. */
#define MS_RDONLY      1
#define MS_NOSUID      2
#define MS_NODEV       4
#define MS_NOEXEC      8
#define MS_SYNCHRONOUS 16
#define MS_REMOUNT     32
#define MS_MANDLOCK    64
#define MS_DIRSYNC     128
#define MS_NOSYMFOLLOW 256
#define MS_NOATIME     1024
#define MS_NODIRATIME  2048
/* MS_BIND, MS_MOVE and the propagation bits MS_UNBINDABLE, MS_PRIVATE, MS_SLAVE and MS_SHARED
   change an existing mount rather than make a new one; MS_REC applies them to the whole subtree
   below the target. */
#define MS_BIND        4096
#define MS_MOVE        8192
#define MS_REC         16384
#define MS_SILENT      32768
#define MS_VERBOSE     MS_SILENT
#define MS_POSIXACL    (1 << 16)
#define MS_UNBINDABLE  (1 << 17)
#define MS_PRIVATE     (1 << 18)
#define MS_SLAVE       (1 << 19)
#define MS_SHARED      (1 << 20)
#define MS_RELATIME    (1 << 21)
#define MS_KERNMOUNT   (1 << 22)
#define MS_I_VERSION   (1 << 23)
#define MS_STRICTATIME (1 << 24)
#define MS_LAZYTIME    (1 << 25)
#define MS_MGC_VAL     0xc0ed0000
#define MS_MGC_MSK     0xffff0000

/* Block-device requests of ioctl: the read-only flag, the size and the sector and block sizes. */
#define BLKROSET     0x125d
#define BLKROGET     0x125e
#define BLKRRPART    0x125f
/* BLKGETSIZE reports 512-byte sectors in an unsigned long, which cannot hold devices of 2 TiB and
   up when long is 32 bits (2^32 × 512 bytes); BLKGETSIZE64 reports the size in bytes as a 64-bit
   value. */
#define BLKGETSIZE   0x1260
#define BLKFLSBUF    0x1261
#define BLKRASET     0x1262
#define BLKRAGET     0x1263
#define BLKFRASET    0x1264
#define BLKFRAGET    0x1265
#define BLKSECTSET   0x1266
#define BLKSECTGET   0x1267
#define BLKSSZGET    0x1268
#define BLKBSZGET    0x80041270
#define BLKBSZSET    0x40041271
#define BLKGETSIZE64 0x80041272

/* Flags of umount2, ORed together; umount passes none of them. */
#define MNT_FORCE       1
#define MNT_DETACH      2
#define MNT_EXPIRE      4
#define UMOUNT_NOFOLLOW 8

int mount(const char *source, const char *target, const char *type, unsigned long flags,
          const void *data);
/* umount2(target, 0). */
int umount(const char *target);
int umount2(const char *target, int flags);
int pivot_root(const char *new_root, const char *put_old);

#ifdef __cplusplus
}
#endif

#endif
