/* select.c: waiting for descriptors: select writes the time left back into its timeout,
   pselect and ppoll leave theirs alone and apply their signal mask while they wait. */
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>
#include <sys/select.h>
#include "check.h"

static volatile sig_atomic_t caught;

static void on_usr1(int sig)
{
	(void)sig;
	caught++;
}

static void selecting(void)
{
	/* Ends by timeout: the time left is 0. */
	struct timeval tv = {0, 200000};
	CHECK_INT(select(0, 0, 0, 0, &tv), 0);
	CHECK_INT(tv.tv_sec, 0);
	CHECK_INT(tv.tv_usec, 0);

	/* A ready descriptor: the time left comes back, converted to microseconds. */
	int fds[2];
	CHECK_INT(pipe(fds), 0);
	CHECK_INT(write(fds[1], "x", 1), 1);
	fd_set readable;
	FD_ZERO(&readable);
	FD_SET(fds[0], &readable);
	tv.tv_sec = 5;
	tv.tv_usec = 250000;
	CHECK_INT(select(fds[0] + 1, &readable, 0, 0, &tv), 1);
	CHECK(FD_ISSET(fds[0], &readable));
	CHECK(tv.tv_sec >= 3 && tv.tv_sec <= 5 && tv.tv_usec >= 0 && tv.tv_usec <= 999999);

	/* A failure writes the (unchanged) time back too. */
	tv.tv_sec = 1;
	tv.tv_usec = 250000;
	errno = 0;
	CHECK_INT(select(-1, 0, 0, 0, &tv), -1);
	CHECK_INT(errno, EINVAL);
	CHECK_INT(tv.tv_sec, 1);
	CHECK_INT(tv.tv_usec, 250000);

	/* Microseconds out of range are refused, and the timeout is left as it was. */
	tv.tv_sec = 0;
	tv.tv_usec = 1000000;
	errno = 0;
	CHECK_INT(select(0, 0, 0, 0, &tv), -1);
	CHECK_INT(errno, EINVAL);
	CHECK_INT(tv.tv_usec, 1000000);
	tv.tv_usec = -1;
	errno = 0;
	CHECK_INT(select(0, 0, 0, 0, &tv), -1);
	CHECK_INT(errno, EINVAL);

	/* No timeout: waits until ready. */
	FD_ZERO(&readable);
	FD_SET(fds[0], &readable);
	CHECK_INT(select(fds[0] + 1, &readable, 0, 0, 0), 1);
	close(fds[0]);
	close(fds[1]);
}

static void with_masks(void)
{
	struct sigaction sa = {0};
	sa.sa_handler = on_usr1;
	sigaction(SIGUSR1, &sa, 0);
	sigset_t block, empty;
	sigemptyset(&block);
	sigaddset(&block, SIGUSR1);
	sigemptyset(&empty);
	sigprocmask(SIG_BLOCK, &block, 0);

	/* The caller's timeout stays as it was. */
	struct timespec ts = {0, 100000000};
	CHECK_INT(pselect(0, 0, 0, 0, &ts, 0), 0);
	CHECK_INT(ts.tv_sec, 0);
	CHECK_INT(ts.tv_nsec, 100000000);
	CHECK_INT(ppoll(0, 0, &ts, 0), 0);
	CHECK_INT(ts.tv_nsec, 100000000);

	/* A blocked, pending signal gets through the mask given for the wait. */
	ts.tv_sec = 30;
	kill(getpid(), SIGUSR1);
	CHECK_INT(caught, 0);
	errno = 0;
	CHECK_INT(pselect(0, 0, 0, 0, &ts, &empty), -1);
	CHECK_INT(errno, EINTR);
	CHECK_INT(caught, 1);
	CHECK_INT(ts.tv_sec, 30);

	kill(getpid(), SIGUSR1);
	errno = 0;
	CHECK_INT(ppoll(0, 0, &ts, &empty), -1);
	CHECK_INT(errno, EINTR);
	CHECK_INT(caught, 2);

	/* With the mask kept, the signal stays pending and the wait times out. */
	ts.tv_sec = 0;
	ts.tv_nsec = 50000000;
	kill(getpid(), SIGUSR1);
	CHECK_INT(pselect(0, 0, 0, 0, &ts, &block), 0);
	CHECK_INT(ppoll(0, 0, &ts, 0), 0);
	CHECK_INT(caught, 2);
	sigprocmask(SIG_UNBLOCK, &block, 0);
	CHECK_INT(caught, 3);

	/* ppoll reports a ready descriptor. */
	int fds[2];
	CHECK_INT(pipe(fds), 0);
	CHECK_INT(write(fds[1], "x", 1), 1);
	struct pollfd p = {fds[0], POLLIN, 0};
	CHECK_INT(ppoll(&p, 1, &ts, &empty), 1);
	CHECK(p.revents & POLLIN);
	CHECK_INT(poll(&p, 1, 0), 1);
	close(fds[0]);
	close(fds[1]);
}

int main(void)
{
	selecting();
	with_masks();
	return check_done();
}
