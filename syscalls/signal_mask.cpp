// signal_mask.cpp: signal actions, masks and waiting, with the kernel's 8-byte set size.
#include <signal.h>
#include "internal/platform.h"
#include "syscalls/kernel.h"

// The caller's record goes to the kernel as it is, so its size must match the kernel's.
static_assert(sizeof(struct sigaction) == 20, "struct sigaction is the kernel's ARM record");

extern "C" {

int sigaction(int sig, const struct sigaction *action, struct sigaction *old)
{
	// Each rt_ call takes the set's byte size as a last argument; every wrapper here passes
	// sizeof(sigset_t).
	return sys_rt_sigaction(sig, action, old, sizeof(sigset_t));
}

int sigprocmask(int how, const sigset_t *set, sigset_t *old)
{
	return sys_rt_sigprocmask(how, set, old, sizeof(sigset_t));
}

int sigpending(sigset_t *set)
{
	return sys_rt_sigpending(set, sizeof(sigset_t));
}

int sigsuspend(const sigset_t *mask)
{
	return sys_rt_sigsuspend(mask, sizeof(sigset_t));
}

}
