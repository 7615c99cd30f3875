/* sys/sem.h: System V semaphore sets. */
#ifndef _SYS_SEM_H
#define _SYS_SEM_H

#include <sys/ipc.h>
#include <bits/time_t.h>
#include <bits/timespec.h>

#ifdef __cplusplus
extern "C" {
#endif

struct semid_ds {
	struct ipc_perm sem_perm;
	time_t sem_otime;
	time_t sem_ctime;
	unsigned long sem_nsems;
};

/* One operation of semop: add sem_op to semaphore sem_num, or wait for it to reach 0. */
struct sembuf {
	unsigned short sem_num;
	short sem_op;
	short sem_flg;
};

/* The system's limits (IPC_INFO, SEM_INFO). */
struct seminfo {
	int semmap;
	int semmni;
	int semmns;
	int semmnu;
	int semmsl;
	int semopm;
	int semume;
	int semusz;
	int semvmx;
	int semaem;
};

/* The caller declares union semun itself, as POSIX asks; defining _SEM_SEMUN_UNDEFINED says so. */
#define _SEM_SEMUN_UNDEFINED 1

#define SEM_UNDO 0x1000

#define GETPID  11
#define GETVAL  12
#define GETALL  13
#define GETNCNT 14
#define GETZCNT 15
#define SETVAL  16
#define SETALL  17

#define SEM_STAT     18
#define SEM_INFO     19
#define SEM_STAT_ANY 20

#define SEMMSL 32000
#define SEMMNI 32000
#define SEMOPM 500
#define SEMVMX 32767

int semget(key_t key, int count, int flags);
int semop(int id, struct sembuf *operations, size_t count);
/* As semop, giving up with EAGAIN after timeout (none when null). */
int semtimedop(int id, struct sembuf *operations, size_t count, const struct timespec *timeout);
/* The fourth argument, a union semun, is read for the commands that need it: the value for
   SETVAL, the array for GETALL and SETALL, the record for IPC_STAT, SEM_STAT, IPC_SET and the
   information commands. */
int semctl(int id, int number, int command, ...);

#ifdef __cplusplus
}
#endif

#endif
