// ipc.cpp: the System V control calls, converting between the kernel's records and ours, and ftok.
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/sem.h>
#include <sys/msg.h>
#include <sys/stat.h>
#include <stdarg.h>
#include <stddef.h>
#include "internal/platform.h"

// The kernel's records of the 64-bit interface (IPC_64) as a 32-bit process sees them: a 16-bit
// mode, and every time split into a low and a high word. Records are cleared before each call:
// older kernels and emulators leave the high words untouched.
namespace {

// from_kernel reads only key, the four ids, mode and seq; the padding words and unused are never
// read or written here.
struct kernel_ipc_perm {
	int key;
	unsigned int uid, gid, cuid, cgid;
	unsigned short mode, pad1;
	unsigned short seq, pad2;
	unsigned long unused[2];
};

struct kernel_shmid_ds {
	kernel_ipc_perm perm;
	size_t segsz;
	unsigned long atime, atime_high, dtime, dtime_high, ctime, ctime_high;
	int cpid, lpid;
	unsigned long nattch;
	unsigned long unused[2];
};

struct kernel_semid_ds {
	kernel_ipc_perm perm;
	unsigned long otime, otime_high, ctime, ctime_high;
	unsigned long nsems;
	unsigned long unused[2];
};

struct kernel_msqid_ds {
	kernel_ipc_perm perm;
	unsigned long stime, stime_high, rtime, rtime_high, ctime, ctime_high;
	unsigned long cbytes, qnum, qbytes;
	int lspid, lrpid;
	unsigned long unused[2];
};

// The records go to the kernel by address, so any layout change that alters a size stops the
// build.
static_assert(sizeof(kernel_ipc_perm) == 36 && sizeof(kernel_shmid_ds) == 84 &&
              sizeof(kernel_semid_ds) == 64 && sizeof(kernel_msqid_ds) == 88,
              "the kernel's 32-bit IPC_64 records");

// Every command, including the ones passed straight through, is sent with this bit set, so the
// kernel always takes the IPC_64 form of the call.
constexpr int ipc_64 = 0x100;

// The high word becomes bits 32-63 and the low word bits 0-31: high 1 and low 5 give 4294967301.
time_t join(unsigned long low, unsigned long high)
{
	return static_cast<time_t>((static_cast<unsigned long long>(high) << 32) | low);
}

void from_kernel(const kernel_ipc_perm &k, ipc_perm *p)
{
	p->key = k.key;
	p->uid = k.uid;
	p->gid = k.gid;
	p->cuid = k.cuid;
	p->cgid = k.cgid;
	p->mode = k.mode;
	p->seq = k.seq;
}

// IPC_SET reads only the owner, the group and the permission bits.
void to_kernel(const ipc_perm &p, kernel_ipc_perm *k)
{
	*k = {};
	k->uid = p.uid;
	k->gid = p.gid;
	k->mode = static_cast<unsigned short>(p.mode);
}

// True for the commands after which the kernel writes a whole record; IPC_SET, which reads one, is
// tested by the callers.
bool reads_record(int command, int stat1, int stat2)
{
	return command == IPC_STAT || command == stat1 || command == stat2;
}

} // namespace

extern "C" {

int sys_shmctl(int id, int command, void *buffer) __attribute__((__visibility__("hidden")));
int sys_semctl(int id, int number, int command, void *argument) __attribute__((__visibility__("hidden")));
int sys_msgctl(int id, int command, void *buffer) __attribute__((__visibility__("hidden")));

int shmctl(int id, int command, struct shmid_ds *buffer)
{
	// A null buffer, or any command that neither fills nor reads a record, goes through with the
	// caller's pointer untouched.
	if (!buffer || !(reads_record(command, SHM_STAT, SHM_STAT_ANY) || command == IPC_SET))
		return sys_shmctl(id, command | ipc_64, buffer);
	kernel_shmid_ds k = {};
	if (command == IPC_SET)
		to_kernel(buffer->shm_perm, &k.perm);
	int r = sys_shmctl(id, command | ipc_64, &k);
	// After IPC_SET nothing is copied back; a stat command's result r need not be 0 and is
	// returned as is.
	if (r < 0 || command == IPC_SET)
		return r;
	from_kernel(k.perm, &buffer->shm_perm);
	buffer->shm_segsz = k.segsz;
	buffer->shm_atime = join(k.atime, k.atime_high);
	buffer->shm_dtime = join(k.dtime, k.dtime_high);
	buffer->shm_ctime = join(k.ctime, k.ctime_high);
	buffer->shm_cpid = k.cpid;
	buffer->shm_lpid = k.lpid;
	buffer->shm_nattch = k.nattch;
	return r;
}

// For the five commands listed the fourth argument is not read at all, so argument stays null and
// the call passes straight through.
int semctl(int id, int number, int command, ...)
{
	// Every member of the caller's union semun is one word, so it arrives as one.
	void *argument = nullptr;
	if (command != IPC_RMID && command != GETPID && command != GETVAL && command != GETNCNT &&
	    command != GETZCNT) {
		va_list ap;
		va_start(ap, command);
		argument = va_arg(ap, void *);
		va_end(ap);
	}
	// The word is treated as a record only for the stat commands and IPC_SET; any other word, such
	// as a value or an array pointer, reaches the kernel unchanged below.
	struct semid_ds *buffer = static_cast<struct semid_ds *>(argument);
	if (!buffer || !(reads_record(command, SEM_STAT, SEM_STAT_ANY) || command == IPC_SET))
		return sys_semctl(id, number, command | ipc_64, argument);
	kernel_semid_ds k = {};
	if (command == IPC_SET)
		to_kernel(buffer->sem_perm, &k.perm);
	int r = sys_semctl(id, number, command | ipc_64, &k);
	if (r < 0 || command == IPC_SET)
		return r;
	from_kernel(k.perm, &buffer->sem_perm);
	buffer->sem_otime = join(k.otime, k.otime_high);
	buffer->sem_ctime = join(k.ctime, k.ctime_high);
	buffer->sem_nsems = k.nsems;
	return r;
}

int msgctl(int id, int command, struct msqid_ds *buffer)
{
	if (!buffer || !(reads_record(command, MSG_STAT, MSG_STAT_ANY) || command == IPC_SET))
		return sys_msgctl(id, command | ipc_64, buffer);
	kernel_msqid_ds k = {};
	if (command == IPC_SET) {
		to_kernel(buffer->msg_perm, &k.perm);
		// Besides the permissions, the queue's byte limit is the one field IPC_SET hands to the
		// kernel here.
		k.qbytes = buffer->msg_qbytes;
	}
	int r = sys_msgctl(id, command | ipc_64, &k);
	if (r < 0 || command == IPC_SET)
		return r;
	from_kernel(k.perm, &buffer->msg_perm);
	buffer->msg_stime = join(k.stime, k.stime_high);
	buffer->msg_rtime = join(k.rtime, k.rtime_high);
	buffer->msg_ctime = join(k.ctime, k.ctime_high);
	buffer->msg_cbytes = k.cbytes;
	buffer->msg_qnum = k.qnum;
	buffer->msg_qbytes = k.qbytes;
	buffer->msg_lspid = k.lspid;
	buffer->msg_lrpid = k.lrpid;
	return r;
}

// The key takes the low 16 bits of the inode, the low 8 of the device and the low 8 of id: inode
// 0x12345, device 0x803 and id 1 give 0x01032345; a failed stat gives -1.
key_t ftok(const char *path, int id)
{
	struct stat st;
	if (stat(path, &st) < 0)
		return -1;
	return static_cast<key_t>((st.st_ino & 0xffff) | ((st.st_dev & 0xff) << 16) |
	                          (static_cast<unsigned>(id & 0xff) << 24));
}

}
