/* sigwait.c: waiting for blocked signals: sigwait and sigwaitinfo take a pending one,
   sigtimedwait gives EAGAIN when its time runs out, and killpg reaches the caller's group. */
#include <signal.h>
#include <errno.h>
#include <unistd.h>
#include <sys/wait.h>
#include "check.h"

int main(void)
{
	sigset_t set;
	sigemptyset(&set);
	sigaddset(&set, SIGUSR1);
	sigaddset(&set, SIGUSR2);
	CHECK_INT(sigprocmask(SIG_BLOCK, &set, NULL), 0);

	/* Nothing pending: a zero wait and a short one both end with EAGAIN. */
	static const struct timespec waits[] = {{0, 0}, {0, 20000000}};
	for (int i = 0; i < 2; i++) {
		errno = 0;
		CHECK_INT(sigtimedwait(&set, NULL, &waits[i]), -1);
		CHECK_INT(errno, EAGAIN);
	}
	struct timespec bad = {0, 1000000000};
	errno = 0;
	CHECK_INT(sigtimedwait(&set, NULL, &bad), -1);
	CHECK_INT(errno, EINVAL);

	/* sigwait on a pending blocked signal: 0, the signal stored, errno untouched. */
	CHECK_INT(raise(SIGUSR2), 0);
	int sig = 0;
	errno = 33;
	CHECK_INT(sigwait(&set, &sig), 0);
	CHECK_INT(sig, SIGUSR2);
	CHECK_INT(errno, 33);

	/* sigwaitinfo fills in who sent it. */
	CHECK_INT(kill(getpid(), SIGUSR1), 0);
	siginfo_t info;
	CHECK_INT(sigwaitinfo(&set, &info), SIGUSR1);
	CHECK_INT(info.si_signo, SIGUSR1);
	CHECK_INT(info.si_code, 0); /* sent by kill */
	CHECK_INT(info.si_pid, getpid());

	/* A signal pending with a time limit is taken at once. */
	raise(SIGUSR1);
	CHECK_INT(sigtimedwait(&set, &info, &waits[1]), SIGUSR1);
	/* Taken means no longer pending. */
	CHECK_INT(sigtimedwait(&set, NULL, &waits[0]), -1);

	/* killpg: a child in a group of its own (so the test runner is not signalled) signals
	   that group by number, then as group 0, its own; it is in the group both times. */
	pid_t pid = fork();
	if (pid == 0) {
		if (setpgid(0, 0) != 0 || killpg(getpid(), SIGUSR1) != 0)
			_exit(1);
		if (sigwait(&set, &sig) != 0 || sig != SIGUSR1)
			_exit(2);
		if (killpg(0, SIGUSR2) != 0)
			_exit(3);
		_exit(sigtimedwait(&set, NULL, &waits[1]) == SIGUSR2 ? 0 : 4);
	}
	int status = -1;
	CHECK_INT(wait4(pid, &status, 0, NULL), pid);
	CHECK(WIFEXITED(status));
	CHECK_INT(WEXITSTATUS(status), 0);
	/* Negative groups, and group 1 (which kill would take as every process), are refused. */
	static const pid_t refused[] = {-1, -5, 1};
	for (int i = 0; i < 3; i++) {
		errno = 0;
		CHECK_INT(killpg(refused[i], SIGUSR1), -1);
		CHECK_INT(errno, EINVAL);
	}
	CHECK_INT(sigtimedwait(&set, NULL, &waits[0]), -1);
	return check_done();
}
