/* handlers.c: the handler-installing calls: previous handlers, flags, the one-shot reset of
   sysv_signal, refused signals, and whether a read interrupted by the handler is restarted. */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <sys/wait.h>
#include "check.h"

static volatile sig_atomic_t count;

static void counter(int sig)
{
	(void)sig;
	count++;
}

static void other(int sig)
{
	(void)sig;
}

static struct sigaction current(int sig)
{
	struct sigaction sa;
	sigaction(sig, 0, &sa);
	return sa;
}

static void installing(void)
{
	CHECK(bsd_signal(SIGUSR1, counter) != SIG_ERR);
	CHECK(bsd_signal(SIGUSR1, other) == counter);
	CHECK(signal(SIGUSR1, counter) == other);
	struct sigaction sa = current(SIGUSR1);
	CHECK(sa.sa_handler == counter);
	CHECK_INT(sa.sa_flags & (SA_RESTART | SA_RESETHAND), SA_RESTART);
	CHECK_INT(sa.sa_mask.__bits[0] | sa.sa_mask.__bits[1], 0);

	CHECK(sysv_signal(SIGUSR1, counter) == counter);
	sa = current(SIGUSR1);
	CHECK_INT(sa.sa_flags & (SA_RESTART | SA_RESETHAND), SA_RESETHAND);
	count = 0;
	raise(SIGUSR1);
	CHECK_INT(count, 1);
	CHECK(current(SIGUSR1).sa_handler == SIG_DFL);

	CHECK(signal_with_flags(SIGUSR2, SIG_IGN, SA_NODEFER) == SIG_DFL);
	CHECK_INT(current(SIGUSR2).sa_flags & SA_NODEFER, SA_NODEFER);
	CHECK(signal(SIGUSR2, SIG_DFL) == SIG_IGN);

	static const int refused[] = {SIGKILL, SIGSTOP, 0, 65, -1};
	for (unsigned i = 0; i < sizeof refused / sizeof refused[0]; i++) {
		errno = 0;
		CHECK(bsd_signal(refused[i], counter) == SIG_ERR);
		CHECK_INT(errno, EINVAL);
	}
}

/* The state letter of a process, from /proc/<pid>/stat ("pid (name) S ..."). */
static char state_of(pid_t pid)
{
	char path[32], text[256];
	int n = 0;
	char digits[12];
	for (pid_t p = pid; p; p /= 10)
		digits[n++] = (char)('0' + p % 10);
	const char *prefix = "/proc/";
	int k = 0;
	while (*prefix)
		path[k++] = *prefix++;
	while (n)
		path[k++] = digits[--n];
	const char *suffix = "/stat";
	while (*suffix)
		path[k++] = *suffix++;
	path[k] = 0;
	int fd = open(path, O_RDONLY);
	if (fd < 0)
		return 0;
	ssize_t got = read(fd, text, sizeof text - 1);
	close(fd);
	if (got <= 0)
		return 0;
	text[got] = 0;
	char *close_paren = 0;
	for (char *p = text; *p; p++)
		if (*p == ')')
			close_paren = p;
	return close_paren && close_paren[1] ? close_paren[2] : 0;
}

/* A child waits until the parent sleeps in read, signals it, then writes one byte. Returns
   read's result in the parent, with errno. */
static ssize_t interrupted_read(char *c)
{
	int fds[2];
	if (pipe(fds))
		return -2;
	pid_t parent = getpid(), child = fork();
	if (child == 0) {
		while (state_of(parent) != 'S')
			;
		kill(parent, SIGUSR1);
		write(fds[1], "x", 1);
		_exit(0);
	}
	close(fds[1]);
	ssize_t r = read(fds[0], c, 1);
	int error = errno;
	if (r < 0)
		read(fds[0], c, 1);
	close(fds[0]);
	waitpid(child, 0, 0);
	errno = error;
	return r;
}

static void restarting(void)
{
	char c = 0;
	count = 0;
	signal(SIGUSR1, counter);
	CHECK_INT(interrupted_read(&c), 1);
	CHECK_INT(c, 'x');
	CHECK_INT(count, 1);

	c = 0;
	count = 0;
	sysv_signal(SIGUSR1, counter);
	errno = 0;
	CHECK_INT(interrupted_read(&c), -1);
	CHECK_INT(errno, EINTR);
	CHECK_INT(count, 1);
	CHECK_INT(c, 'x');
}

int main(void)
{
	installing();
	restarting();
	return check_done();
}
