/* signal.h: signal numbers, the kernel's action record, signal sets and masks. */
#ifndef _SIGNAL_H
#define _SIGNAL_H

#include <bits/pid_t.h>
#include <bits/uid_t.h>
#include <bits/size_t.h>
#include <bits/sigset_t.h>
#include <bits/timespec.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SIGHUP    1
#define SIGINT    2
#define SIGQUIT   3
#define SIGILL    4
#define SIGTRAP   5
#define SIGABRT   6
#define SIGIOT    6
#define SIGBUS    7
#define SIGFPE    8
#define SIGKILL   9
#define SIGUSR1   10
#define SIGSEGV   11
#define SIGUSR2   12
#define SIGPIPE   13
#define SIGALRM   14
#define SIGTERM   15
#define SIGSTKFLT 16
#define SIGCHLD   17
#define SIGCONT   18
#define SIGSTOP   19
#define SIGTSTP   20
#define SIGTTIN   21
#define SIGTTOU   22
#define SIGURG    23
#define SIGXCPU   24
#define SIGXFSZ   25
#define SIGVTALRM 26
#define SIGPROF   27
#define SIGWINCH  28
#define SIGIO     29
#define SIGPOLL   SIGIO
#define SIGPWR    30
#define SIGSYS    31
#define SIGUNUSED SIGSYS
#define SIGRTMIN  32
#define SIGRTMAX  64
/* One more than the highest signal number. */
#define NSIG      65
#define _NSIG     NSIG

#define SA_NOCLDSTOP 0x00000001
#define SA_NOCLDWAIT 0x00000002
#define SA_SIGINFO   0x00000004
#define SA_RESTORER  0x04000000
#define SA_ONSTACK   0x08000000
#define SA_RESTART   0x10000000
#define SA_NODEFER   0x40000000
#define SA_RESETHAND 0x80000000
#define SA_NOMASK    SA_NODEFER
#define SA_ONESHOT   SA_RESETHAND

#define SIG_BLOCK   0
#define SIG_UNBLOCK 1
#define SIG_SETMASK 2

typedef void (*sighandler_t)(int);
typedef int sig_atomic_t;

#define SIG_DFL ((sighandler_t)0)
#define SIG_IGN ((sighandler_t)1)
#define SIG_ERR ((sighandler_t)-1)

union sigval {
	int sival_int;
	void *sival_ptr;
};

/* The kernel's 128-byte signal information record. */
typedef struct {
	int si_signo;
	int si_errno;
	int si_code;
	union {
		int __pad[29];
		struct {
			pid_t si_pid;
			uid_t si_uid;
			int si_status;
		} __child;
		struct {
			void *si_addr;
		} __fault;
		struct {
			pid_t __pid;
			uid_t __uid;
			union sigval si_value;
		} __queue;
	} __fields;
} siginfo_t;

#define si_pid    __fields.__child.si_pid
#define si_uid    __fields.__child.si_uid
#define si_status __fields.__child.si_status
#define si_addr   __fields.__fault.si_addr
#define si_value  __fields.__queue.si_value

/* The kernel's action record for 32-bit ARM, handed to rt_sigaction as it is. */
struct sigaction {
	union {
		void (*sa_handler)(int);
		void (*sa_sigaction)(int, siginfo_t *, void *);
	} __handler;
	unsigned long sa_flags;
	void (*sa_restorer)(void);
	sigset_t sa_mask;
};
#define sa_handler   __handler.sa_handler
#define sa_sigaction __handler.sa_sigaction

/* Every set passed to the kernel is 8 bytes long. */
int sigaction(int sig, const struct sigaction *action, struct sigaction *old);
int sigprocmask(int how, const sigset_t *set, sigset_t *old);
int sigpending(sigset_t *set);
int sigsuspend(const sigset_t *mask);

int sigemptyset(sigset_t *set);
int sigfillset(sigset_t *set);
int sigaddset(sigset_t *set, int sig);
int sigdelset(sigset_t *set, int sig);
int sigismember(const sigset_t *set, int sig);
/* 1 when set holds no signal, else 0. */
int sigisemptyset(const sigset_t *set);
/* dest becomes the intersection or the union of left and right; 0. */
int sigandset(sigset_t *dest, const sigset_t *left, const sigset_t *right);
int sigorset(sigset_t *dest, const sigset_t *left, const sigset_t *right);

int kill(pid_t pid, int sig);
int raise(int sig);
/* kill() of the whole process group pgrp; a negative group fails with EINVAL. */
int killpg(pid_t pgrp, int sig);

/* Waiting for one of the (blocked) signals of set: sigwait returns 0 or an error number and
   stores the signal; the other two return the signal or -1 with errno, sigtimedwait with
   EAGAIN when the time ran out. */
int sigwait(const sigset_t *set, int *sig);
int sigwaitinfo(const sigset_t *set, siginfo_t *info);
int sigtimedwait(const sigset_t *set, siginfo_t *info, const struct timespec *timeout);

/* Prints "text: description" (or only the description) on standard error. */
void psignal(int sig, const char *text);

/* Descriptions and short names of the signals, indexed by number. */
extern const char *const sys_siglist[64];
extern const char *const signal_abbreviations[64];

/* Handler installation with an empty mask: sysv_signal's handler is reset to the default
   on delivery and interrupted calls fail with EINTR; bsd_signal's stays and interrupted calls
   are restarted. signal is bsd_signal. */
sighandler_t signal_with_flags(int sig, sighandler_t handler, unsigned long flags);
sighandler_t sysv_signal(int sig, sighandler_t handler);
sighandler_t bsd_signal(int sig, sighandler_t handler);
sighandler_t signal(int sig, sighandler_t handler);

#ifdef __cplusplus
}
#endif

#endif
