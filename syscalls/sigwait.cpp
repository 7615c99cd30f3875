// sigwait.cpp: signalling a process group and waiting for signals without a handler.
#include <signal.h>
#include <errno.h>
#include "syscalls/kernel.h"

extern "C" {

// Group 1 is refused: kill(-1) would signal every process the caller may signal, not a group.
int killpg(pid_t pgrp, int sig)
{
	if (pgrp < 0 || pgrp == 1) {
		errno = EINVAL;
		return -1;
	}
	return kill(-pgrp, sig);
}

int sigtimedwait(const sigset_t *set, siginfo_t *info, const struct timespec *timeout)
{
	return sys_rt_sigtimedwait_time64(set, info, timeout, sizeof(sigset_t));
}

int sigwaitinfo(const sigset_t *set, siginfo_t *info)
{
	return sigtimedwait(set, info, nullptr);
}

// POSIX gives sigwait no EINTR: a handled signal that is not in the set does not end the wait.
int sigwait(const sigset_t *set, int *sig)
{
	int saved = errno, got;
	while ((got = sigtimedwait(set, nullptr, nullptr)) < 0 && errno == EINTR)
		;
	int error = got < 0 ? errno : 0;
	errno = saved;
	if (!error)
		*sig = got;
	return error;
}

}
