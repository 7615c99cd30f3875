/* signals.cpp: signal sets, masks, actions, pending signals and sigsuspend, built as C++
   to prove the headers there. */
#include <errno.h>
#include <signal.h>
#include <unistd.h>
#include <sys/time.h>
#include "check.h"

// Indexed directly by signal number, so it needs room for signals 1 through 64. The handler's
// increments stay visible to the test after the handler returns.
static volatile sig_atomic_t caught[65];

// The tests compare counts before and after a send to tell a delivered signal from one left
// pending.
static void on_signal(int sig)
{
	caught[sig]++;
}

static void sets()
{
	sigset_t s;
	CHECK_INT(sigemptyset(&s), 0);
	CHECK(s.__bits[0] == 0 && s.__bits[1] == 0);
	CHECK_INT(sigaddset(&s, 1), 0);
	CHECK_INT(sigaddset(&s, 32), 0);
	CHECK_INT(sigaddset(&s, 33), 0);
	CHECK_INT(sigaddset(&s, 64), 0);
	// Signal n is bit (n-1)%32 of word (n-1)/32. So 1 and 32 give 0x80000001 in the first word,
	// and 33 and 64 give the same value in the second.
	CHECK(s.__bits[0] == 0x80000001ul && s.__bits[1] == 0x80000001ul);
	CHECK_INT(sigismember(&s, 64), 1);
	CHECK_INT(sigismember(&s, 2), 0);
	CHECK_INT(sigdelset(&s, 32), 0);
	CHECK_INT(sigismember(&s, 32), 0);
	CHECK(s.__bits[0] == 1 && s.__bits[1] == 0x80000001ul);
	CHECK_INT(sigfillset(&s), 0);
	CHECK(s.__bits[0] == ~0ul && s.__bits[1] == ~0ul);

	// 0 and -1 are below the valid range, and 65 and 1000 are above 64. Adding each and testing
	// each must give -1 with EINVAL.
	static const int bad[] = {0, -1, 65, 1000};
	for (int sig : bad) {
		errno = 0;
		CHECK_INT(sigaddset(&s, sig), -1);
		CHECK_INT(errno, EINVAL);
		errno = 0;
		CHECK_INT(sigismember(&s, sig), -1);
		CHECK_INT(errno, EINVAL);
	}
}

static void masks()
{
	sigset_t block, now, again;
	sigemptyset(&block);
	sigaddset(&block, SIGUSR2);
	sigaddset(&block, 40);
	// Signal 40 lies in the second word, so the reads below show whether both words of the mask
	// are carried.
	CHECK_INT(sigprocmask(SIG_BLOCK, &block, nullptr), 0);

	/* A null new set only reads, whatever the how. */
	static const int hows[] = {SIG_BLOCK, SIG_UNBLOCK, SIG_SETMASK};
	for (int how : hows) {
		// Filling `now` first means a read that left it untouched would still list SIGUSR1, and
		// the last check would catch it.
		sigfillset(&now);
		CHECK_INT(sigprocmask(how, nullptr, &now), 0);
		CHECK_INT(sigismember(&now, SIGUSR2), 1);
		CHECK_INT(sigismember(&now, 40), 1);
		CHECK_INT(sigismember(&now, SIGUSR1), 0);
	}
	// `again` receives the mask from before the unblock, so 40 is still in it; the next read shows
	// it gone.
	CHECK_INT(sigprocmask(SIG_UNBLOCK, &block, &again), 0);
	CHECK_INT(sigismember(&again, 40), 1);
	CHECK_INT(sigprocmask(SIG_SETMASK, nullptr, &now), 0);
	CHECK_INT(sigismember(&now, 40), 0);

	errno = 0;
	// 99 is none of SIG_BLOCK, SIG_UNBLOCK or SIG_SETMASK.
	CHECK_INT(sigprocmask(99, &block, nullptr), -1);
	CHECK_INT(errno, EINVAL);
}

static void actions()
{
	struct sigaction sa = {}, old;
	sa.sa_handler = on_signal;
	sa.sa_flags = SA_RESTART;
	CHECK_INT(sigaction(SIGUSR1, &sa, nullptr), 0);
	CHECK_INT(sigaction(SIGUSR1, nullptr, &old), 0);
	CHECK(old.sa_handler == on_signal);
	CHECK(old.sa_flags & SA_RESTART);

	// An unblocked signal sent to the caller itself is delivered before kill returns, so the count
	// is already 1.
	CHECK_INT(kill(getpid(), SIGUSR1), 0);
	CHECK_INT(caught[SIGUSR1], 1);

	/* A blocked signal stays pending until sigsuspend opens the mask. */
	sigset_t block, pending, empty;
	sigemptyset(&block);
	sigaddset(&block, SIGUSR1);
	sigprocmask(SIG_BLOCK, &block, nullptr);
	CHECK_INT(kill(getpid(), SIGUSR1), 0);
	// The count stays at 1 because the signal is blocked and only pending.
	CHECK_INT(caught[SIGUSR1], 1);
	CHECK_INT(sigpending(&pending), 0);
	CHECK_INT(sigismember(&pending, SIGUSR1), 1);
	sigemptyset(&empty);
	errno = 0;
	// The empty mask lets the pending SIGUSR1 run its handler. sigsuspend then returns -1 with
	// EINTR, and the count becomes 2.
	CHECK_INT(sigsuspend(&empty), -1);
	CHECK_INT(errno, EINTR);
	CHECK_INT(caught[SIGUSR1], 2);
	/* sigsuspend restored the mask that blocks SIGUSR1. */
	sigset_t now;
	sigprocmask(SIG_SETMASK, nullptr, &now);
	CHECK_INT(sigismember(&now, SIGUSR1), 1);
	// Reopen SIGUSR1 so the mask is as it was before this section.
	sigprocmask(SIG_UNBLOCK, &block, nullptr);

	/* A real-time signal, in the second word of the set. */
	CHECK_INT(sigaction(40, &sa, nullptr), 0);
	// This works only because masks() unblocked 40 again; the handler and flags come from `sa`,
	// reused.
	CHECK_INT(kill(getpid(), 40), 0);
	CHECK_INT(caught[40], 1);

	errno = 0;
	// SIGKILL's action cannot be changed, and 65 is past the last of the 64 signals; both give
	// EINVAL.
	CHECK_INT(sigaction(SIGKILL, &sa, nullptr), -1);
	CHECK_INT(errno, EINVAL);
	errno = 0;
	CHECK_INT(sigaction(65, &sa, nullptr), -1);
	CHECK_INT(errno, EINVAL);
}

int main()
{
	// The order matters: masks() must leave SIGUSR2 and 40 unblocked for actions() to receive 40.
	sets();
	masks();
	actions();
	return check_done();
}
