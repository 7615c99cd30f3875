/* sys/ipc.h: what System V shared memory, semaphores and message queues have in common. */
#ifndef _SYS_IPC_H
#define _SYS_IPC_H

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The owner, creator and permissions of one object. Programs written for other libraries name
   the key and sequence fields __key and __seq; both spellings work. */
struct ipc_perm {
	key_t key;
	uid_t uid;
	gid_t gid;
	uid_t cuid;
	gid_t cgid;
	mode_t mode;
	int seq;
};
#define __key key
#define __seq seq

#define IPC_PRIVATE ((key_t)0)

/* Flags of the get calls, beside the permission bits. */
#define IPC_CREAT  01000
#define IPC_EXCL   02000
#define IPC_NOWAIT 04000

/* Commands of the control calls. */
#define IPC_RMID 0
#define IPC_SET  1
#define IPC_STAT 2
#define IPC_INFO 3

/* A key made from the inode and device of an existing file and the low 8 bits of id. */
key_t ftok(const char *path, int id);

#ifdef __cplusplus
}
#endif

#endif
