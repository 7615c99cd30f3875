/* sys/shm.h: System V shared memory segments. */
#ifndef _SYS_SHM_H
#define _SYS_SHM_H

#include <sys/ipc.h>
#include <bits/time_t.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned long shmatt_t;

struct shmid_ds {
	struct ipc_perm shm_perm;
	size_t shm_segsz;
	time_t shm_atime;
	time_t shm_dtime;
	time_t shm_ctime;
	pid_t shm_cpid;
	pid_t shm_lpid;
	shmatt_t shm_nattch;
};

/* The system's limits (IPC_INFO). */
struct shminfo {
	unsigned long shmmax;
	unsigned long shmmin;
	unsigned long shmmni;
	unsigned long shmseg;
	unsigned long shmall;
	unsigned long __unused[4];
};

/* The system's use of shared memory (SHM_INFO). */
struct shm_info {
	int used_ids;
	unsigned long shm_tot;
	unsigned long shm_rss;
	unsigned long shm_swp;
	unsigned long swap_attempts;
	unsigned long swap_successes;
};

#define SHM_RDONLY 010000
#define SHM_RND    020000
#define SHM_REMAP  040000
#define SHM_EXEC   0100000
#define SHMLBA     4096

#define SHM_HUGETLB   04000
#define SHM_NORESERVE 010000

/* Mode bits reported by IPC_STAT. */
#define SHM_DEST   01000
#define SHM_LOCKED 02000

#define SHM_LOCK     11
#define SHM_UNLOCK   12
#define SHM_STAT     13
#define SHM_INFO     14
#define SHM_STAT_ANY 15

int shmget(key_t key, size_t size, int flags);
void *shmat(int id, const void *address, int flags);
int shmdt(const void *address);
/* IPC_STAT, SHM_STAT and IPC_SET take a struct shmid_ds; IPC_INFO fills a struct shminfo and
   SHM_INFO a struct shm_info through the same pointer. */
int shmctl(int id, int command, struct shmid_ds *buffer);

#ifdef __cplusplus
}
#endif

#endif
