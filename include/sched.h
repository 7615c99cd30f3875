/* sched.h: scheduling policies, processor affinity and the raw clone call. */
#ifndef _SCHED_H
#define _SCHED_H

#include <bits/pid_t.h>
#include <bits/size_t.h>
#include <bits/timespec.h>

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

/* The _S forms take the set's size in bytes, for sets made by CPU_ALLOC. */
#define CPU_ALLOC_SIZE(n) \
	((((size_t)(n) + 8 * sizeof(unsigned long) - 1) / (8 * sizeof(unsigned long))) * sizeof(unsigned long))
#define CPU_ALLOC(n)  __sched_cpualloc(n)
#define CPU_FREE(s)   __sched_cpufree(s)
#define CPU_ZERO_S(z, s) do { \
	unsigned __cpu_i; \
	for (__cpu_i = 0; __cpu_i < (z) / sizeof(unsigned long); __cpu_i++) \
		(s)->__bits[__cpu_i] = 0; \
	} while (0)
#define CPU_SET_S(c, z, s) \
	((void)((unsigned)(c) / 8 < (z) ? (s)->__bits[__CPU_WORD(c)] |= __CPU_MASK(c) : 0))
#define CPU_CLR_S(c, z, s) \
	((void)((unsigned)(c) / 8 < (z) ? (s)->__bits[__CPU_WORD(c)] &= ~__CPU_MASK(c) : 0))
#define CPU_ISSET_S(c, z, s) \
	((unsigned)(c) / 8 < (z) && ((s)->__bits[__CPU_WORD(c)] & __CPU_MASK(c)) != 0)
#define CPU_COUNT_S(z, s) __sched_cpucount((z), (s))
#define CPU_COUNT(s)      __sched_cpucount(sizeof(cpu_set_t), (s))
#define __CPU_OP_S(z, d, a, b, op) do { \
	unsigned __cpu_i; \
	for (__cpu_i = 0; __cpu_i < (z) / sizeof(unsigned long); __cpu_i++) \
		(d)->__bits[__cpu_i] = (a)->__bits[__cpu_i] op (b)->__bits[__cpu_i]; \
	} while (0)
#define CPU_AND_S(z, d, a, b) __CPU_OP_S(z, d, a, b, &)
#define CPU_OR_S(z, d, a, b)  __CPU_OP_S(z, d, a, b, |)
#define CPU_XOR_S(z, d, a, b) __CPU_OP_S(z, d, a, b, ^)
#define CPU_AND(d, a, b) CPU_AND_S(sizeof(cpu_set_t), d, a, b)
#define CPU_OR(d, a, b)  CPU_OR_S(sizeof(cpu_set_t), d, a, b)
#define CPU_XOR(d, a, b) CPU_XOR_S(sizeof(cpu_set_t), d, a, b)
#define CPU_EQUAL_S(z, a, b) (__sched_cpuequal((z), (a), (b)))
#define CPU_EQUAL(a, b)      CPU_EQUAL_S(sizeof(cpu_set_t), a, b)

/* The helpers behind CPU_ALLOC, CPU_FREE, CPU_COUNT and CPU_EQUAL. */
cpu_set_t *__sched_cpualloc(size_t count);
void __sched_cpufree(cpu_set_t *set);
int __sched_cpucount(size_t size, const cpu_set_t *set);
int __sched_cpuequal(size_t size, const cpu_set_t *a, const cpu_set_t *b);

/* The kernel's own call: flags, new stack, parent thread-id pointer, TLS value, child
   thread-id pointer. There is no start function: with a new stack the child resumes by
   popping the four words r4, r5, r7 and lr from its top, so the caller stores them there. */
int clone(unsigned long flags, void *stack, pid_t *parent_tid, unsigned long tls, pid_t *child_tid);

int sched_setscheduler(pid_t pid, int policy, const struct sched_param *param);
int sched_setaffinity(pid_t pid, size_t size, const cpu_set_t *mask);
/* Returns 0; the bytes of the mask beyond the kernel's processors are cleared. */
int sched_getaffinity(pid_t pid, size_t size, cpu_set_t *mask);
int sched_yield(void);

/* The kernel keeps the policy and parameters of each thread; sched_setscheduler returns 0. */
int sched_setparam(pid_t pid, const struct sched_param *param);
int sched_getparam(pid_t pid, struct sched_param *param);
int sched_getscheduler(pid_t pid);
int sched_get_priority_max(int policy);
int sched_get_priority_min(int policy);
int sched_rr_get_interval(pid_t pid, struct timespec *interval);

/* Namespaces: flags are the CLONE_NEW* bits. */
int unshare(int flags);
int setns(int fd, int type);

#ifdef __cplusplus
}
#endif

#endif
