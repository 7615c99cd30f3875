/* sysv_ipc.c: System V shared memory, semaphores and message queues: objects made private to
   the test, their records as IPC_STAT reports them (our layout, converted from the kernel's),
   IPC_SET, the operations themselves, and ftok. */
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/sem.h>
#include <sys/msg.h>
#include <sys/stat.h>
#include <errno.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include "check.h"

/* The caller declares this union itself. semctl reads val for SETVAL, array for SETALL and GETALL,
   and buf for IPC_STAT. */
union semun {
	int val;
	struct semid_ds *buf;
	unsigned short *array;
};

static void shared_memory(void)
{
	time_t before = time(0);
	/* IPC_PRIVATE makes a new segment, so no object left by another run is met. */
	int id = shmget(IPC_PRIVATE, 10000, IPC_CREAT | 0600);
	if (!CHECK(id >= 0))
		return;
	char *p = shmat(id, 0, 0);
	CHECK(p != (char *)-1);
	strcpy(p, "shared");

	struct shmid_ds ds;
	/* The fill pattern makes an unconverted field show as a wrong value in the checks below. */
	memset(&ds, 0xa5, sizeof ds);
	CHECK_INT(shmctl(id, IPC_STAT, &ds), 0);
	CHECK_INT(ds.shm_segsz, 10000);
	CHECK_INT(ds.shm_perm.mode & 0777, 0600);
	CHECK_INT(ds.shm_perm.uid, getuid());
	CHECK_INT(ds.shm_perm.cuid, getuid());
	CHECK_INT(ds.shm_perm.key, IPC_PRIVATE);
	CHECK_INT(ds.shm_cpid, getpid());
	CHECK_INT(ds.shm_nattch, 1);
	/* Attaching set shm_atime; nothing has detached yet, so shm_dtime is 0. */
	CHECK(ds.shm_atime >= before && ds.shm_atime <= time(0));
	CHECK_INT(ds.shm_dtime, 0);

	/* IPC_SET is passed the whole record just read, with only the mode changed. */
	ds.shm_perm.mode = 0640;
	CHECK_INT(shmctl(id, IPC_SET, &ds), 0);
	memset(&ds, 0, sizeof ds);
	CHECK_INT(shmctl(id, IPC_STAT, &ds), 0);
	CHECK_INT(ds.shm_perm.mode & 0777, 0640);

	/* A second, read-only attach sees the string written through the first. */
	char *q = shmat(id, 0, SHM_RDONLY);
	CHECK(q != (char *)-1 && strcmp(q, "shared") == 0);
	CHECK_INT(shmdt(q), 0);
	CHECK_INT(shmdt(p), 0);
	CHECK_INT(shmctl(id, IPC_STAT, &ds), 0);
	CHECK_INT(ds.shm_nattch, 0);
	CHECK(ds.shm_dtime >= before);

	struct shminfo info;
	memset(&info, 0, sizeof info);
	/* IPC_INFO fills a struct shminfo through the shmid_ds pointer, hence the cast. */
	CHECK(shmctl(id, IPC_INFO, (struct shmid_ds *)&info) >= 0);
	CHECK(info.shmmax >= 10000 && info.shmmni > 0);

	CHECK_INT(shmctl(id, IPC_RMID, 0), 0);
	errno = 0;
	CHECK_INT(shmctl(id, IPC_STAT, &ds), -1);
	/* After IPC_RMID the id is gone, and either error is accepted. */
	CHECK(errno == EINVAL || errno == EIDRM);
}

static void semaphores(void)
{
	int id = semget(IPC_PRIVATE, 3, IPC_CREAT | 0600);
	if (!CHECK(id >= 0))
		return;
	union semun arg;
	unsigned short values[3] = { 4, 0, 9 }, got[3] = { 0, 0, 0 };
	arg.array = values;
	CHECK_INT(semctl(id, 0, SETALL, arg), 0);
	arg.array = got;
	CHECK_INT(semctl(id, 0, GETALL, arg), 0);
	CHECK(got[0] == 4 && got[1] == 0 && got[2] == 9);
	arg.val = 7;
	CHECK_INT(semctl(id, 1, SETVAL, arg), 0);
	CHECK_INT(semctl(id, 1, GETVAL), 7);

	struct sembuf take[2] = { { 0, -3, 0 }, { 2, 1, 0 } };
	/* Both operations apply together. Semaphore 0 goes from 4 to 1 and semaphore 2 from 9 to 10;
	   semaphore 1 keeps the 7 from SETVAL. */
	CHECK_INT(semop(id, take, 2), 0);
	CHECK_INT(semctl(id, 0, GETVAL), 1);
	CHECK_INT(semctl(id, 2, GETVAL), 10);
	/* GETPID reports the last process to operate on the set. */
	CHECK_INT(semctl(id, 0, GETPID), getpid());

	/* Too much to take: without waiting it fails, and with a short time limit it gives up. */
	struct sembuf greedy = { 0, -5, IPC_NOWAIT };
	errno = 0;
	/* Only 1 is left, so taking 5 cannot succeed. */
	CHECK_INT(semop(id, &greedy, 1), -1);
	CHECK_INT(errno, EAGAIN);
	greedy.sem_flg = 0;
	struct timespec limit = { 0, 20000000 };
	errno = 0;
	/* Without IPC_NOWAIT, semtimedop waits up to 20 ms and then gives EAGAIN. */
	CHECK_INT(semtimedop(id, &greedy, 1, &limit), -1);
	CHECK_INT(errno, EAGAIN);

	struct semid_ds ds;
	memset(&ds, 0xa5, sizeof ds);
	arg.buf = &ds;
	CHECK_INT(semctl(id, 0, IPC_STAT, arg), 0);
	CHECK_INT(ds.sem_nsems, 3);
	CHECK_INT(ds.sem_perm.mode & 0777, 0600);
	/* sem_otime was set by the semop above, and sem_ctime by creation or SETALL. */
	CHECK(ds.sem_otime > 0 && ds.sem_ctime > 0);
	CHECK_INT(semctl(id, 0, IPC_RMID), 0);
	errno = 0;
	/* errno is not checked, since the removed id may give more than one error. */
	CHECK_INT(semctl(id, 0, GETVAL), -1);
}

/* msgsnd sizes count only the text, not the type. "five" with its nul is 5 and "two" is 4, which
   makes the 9 bytes checked below. */
struct message {
	long type;
	char text[16];
};

static void message_queues(void)
{
	int id = msgget(IPC_PRIVATE, IPC_CREAT | 0600);
	if (!CHECK(id >= 0))
		return;
	struct message a = { 5, "five" }, b = { 2, "two" }, in;
	CHECK_INT(msgsnd(id, &a, 5, 0), 0);
	CHECK_INT(msgsnd(id, &b, 4, 0), 0);

	struct msqid_ds ds;
	memset(&ds, 0xa5, sizeof ds);
	CHECK_INT(msgctl(id, IPC_STAT, &ds), 0);
	CHECK_INT(ds.msg_qnum, 2);
	CHECK_INT(ds.msg_cbytes, 9);
	CHECK_INT(ds.msg_lspid, getpid());
	CHECK_INT(ds.msg_lrpid, 0);
	CHECK(ds.msg_stime > 0 && ds.msg_rtime == 0);

	/* A type picks the message; 0 takes the oldest. */
	CHECK_INT(msgrcv(id, &in, sizeof in.text, 2, 0), 4);
	/* The type-2 message comes out first even though it was sent second. */
	CHECK_STR(in.text, "two");
	CHECK_INT(msgrcv(id, &in, sizeof in.text, 0, 0), 5);
	CHECK_INT(in.type, 5);
	CHECK_STR(in.text, "five");
	errno = 0;
	CHECK_INT(msgrcv(id, &in, sizeof in.text, 0, IPC_NOWAIT), -1);
	CHECK_INT(errno, ENOMSG);

	/* The record from the last IPC_STAT goes back with only msg_qbytes changed. The receives above
	   have made this process msg_lrpid. */
	ds.msg_qbytes = 1000;
	CHECK_INT(msgctl(id, IPC_SET, &ds), 0);
	CHECK_INT(msgctl(id, IPC_STAT, &ds), 0);
	CHECK_INT(ds.msg_qbytes, 1000);
	CHECK_INT(ds.msg_lrpid, getpid());
	CHECK_INT(msgctl(id, IPC_RMID, 0), 0);
}

static void keys(void)
{
	struct stat st;
	CHECK_INT(stat("/", &st), 0);
	key_t k = ftok("/", 0x1234);
	/* The low 16 bits of the inode fill bits 0-15, the device's low byte bits 16-23, and the id's
	   low byte bits 24-31. So 0x1234 contributes 0x34. */
	CHECK_INT(k, (key_t)((st.st_ino & 0xffff) | ((st.st_dev & 0xff) << 16) | (0x34u << 24)));
	/* Ids 1 and 2 differ in the top byte, so the keys differ. */
	CHECK(ftok("/", 1) != ftok("/", 2));
	errno = 0;
	CHECK_INT(ftok("/no/such/file", 1), -1);
	CHECK_INT(errno, ENOENT);
}

int main(void)
{
	shared_memory();
	semaphores();
	message_queues();
	keys();
	return check_done();
}
