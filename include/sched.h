/* sched.h: scheduling policies, processor affinity and the raw clone call. */
#ifndef _SCHED_H
#define _SCHED_H

#include <bits/pid_t.h>
#include <bits/size_t.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SCHED_OTHER    0
#define SCHED_NORMAL   0
#define SCHED_FIFO     1
#define SCHED_RR       2
#define SCHED_BATCH    3
#define SCHED_IDLE     5
#define SCHED_DEADLINE 6
#define SCHED_RESET_ON_FORK 0x40000000

struct sched_param {
	int sched_priority;
};

#define CSIGNAL              0x000000ff
#define CLONE_NEWTIME        0x00000080
#define CLONE_VM             0x00000100
#define CLONE_FS             0x00000200
#define CLONE_FILES          0x00000400
#define CLONE_SIGHAND        0x00000800
#define CLONE_PIDFD          0x00001000
#define CLONE_PTRACE         0x00002000
#define CLONE_VFORK          0x00004000
#define CLONE_PARENT         0x00008000
#define CLONE_THREAD         0x00010000
#define CLONE_NEWNS          0x00020000
#define CLONE_SYSVSEM        0x00040000
#define CLONE_SETTLS         0x00080000
#define CLONE_PARENT_SETTID  0x00100000
#define CLONE_CHILD_CLEARTID 0x00200000
#define CLONE_DETACHED       0x00400000
#define CLONE_UNTRACED       0x00800000
#define CLONE_CHILD_SETTID   0x01000000
#define CLONE_NEWCGROUP      0x02000000
#define CLONE_NEWUTS         0x04000000
#define CLONE_NEWIPC         0x08000000
#define CLONE_NEWUSER        0x10000000
#define CLONE_NEWPID         0x20000000
#define CLONE_NEWNET         0x40000000
#define CLONE_IO             0x80000000

#define CPU_SETSIZE 1024

typedef struct {
	unsigned long __bits[CPU_SETSIZE / (8 * sizeof(unsigned long))];
} cpu_set_t;

#define __CPU_WORD(c) ((unsigned)(c) / (8 * sizeof(unsigned long)))
#define __CPU_MASK(c) (1UL << ((unsigned)(c) % (8 * sizeof(unsigned long))))
#define CPU_ZERO(s) do { \
	unsigned __cpu_i; \
	for (__cpu_i = 0; __cpu_i < sizeof((s)->__bits) / sizeof(unsigned long); __cpu_i++) \
		(s)->__bits[__cpu_i] = 0; \
	} while (0)
#define CPU_SET(c, s)   ((void)((s)->__bits[__CPU_WORD(c)] |= __CPU_MASK(c)))
#define CPU_CLR(c, s)   ((void)((s)->__bits[__CPU_WORD(c)] &= ~__CPU_MASK(c)))
#define CPU_ISSET(c, s) (((s)->__bits[__CPU_WORD(c)] & __CPU_MASK(c)) != 0)

/* The kernel's own call: flags, new stack, parent thread-id pointer, TLS value, child
   thread-id pointer. There is no start function: with a new stack the child resumes by
   popping the four words r4, r5, r7 and lr from its top, so the caller stores them there. */
int clone(unsigned long flags, void *stack, pid_t *parent_tid, unsigned long tls, pid_t *child_tid);

int sched_setscheduler(pid_t pid, int policy, const struct sched_param *param);
int sched_setaffinity(pid_t pid, size_t size, const cpu_set_t *mask);
/* Returns 0; the bytes of the mask beyond the kernel's processors are cleared. */
int sched_getaffinity(pid_t pid, size_t size, cpu_set_t *mask);
int sched_yield(void);

#ifdef __cplusplus
}
#endif

#endif
