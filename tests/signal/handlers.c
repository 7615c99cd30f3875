/* handlers.c: the handler-installing calls: previous handlers, flags, the one-shot reset of
   sysv_signal, refused signals, and whether a read interrupted by the handler is restarted. */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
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

static int ack[2] = {-1, -1};

static void counter_acking(int sig)
{
	count++;
	if (ack[1] >= 0)
		write(ack[1], "h", 1);
	(void)sig;
}

static int read_file(const char *path, char *text, size_t size)
{
	int fd = open(path, O_RDONLY);
	ssize_t got = fd < 0 ? -1 : read(fd, text, size - 1);
	if (fd >= 0)
		close(fd);
	text[got > 0 ? got : 0] = 0;
	return got > 0;
}

/* Whether the process sleeps in a kernel function whose name contains `where` (when the
   kernel shows it), or at all (when it does not). */
static int sleeping_in(pid_t pid, const char *where)
{
	char path[40], text[512];
	snprintf(path, sizeof path, "/proc/%d/wchan", (int)pid);
	if (read_file(path, text, sizeof text) && strcmp(text, "0"))
		return strstr(text, where) != 0;
	snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
	if (!read_file(path, text, sizeof text))
		return 0;
	char *state = strrchr(text, ')');
	return state && state[1] == ' ' && state[2] == 'S';
}

/* A child signals the parent once it sleeps in read, and writes one byte only after the
   handler ran, so the byte cannot end the read before the signal does. Returns read's
   result in the parent, with errno. */
static ssize_t interrupted_read(char *c)
{
	int fds[2];
	if (pipe(fds) || pipe(ack))
		return -2;
	pid_t parent = getpid(), child = fork();
	if (child == 0) {
		char h;
		while (!sleeping_in(parent, "pipe_read"))
			;
		kill(parent, SIGUSR1);
		read(ack[0], &h, 1);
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
	close(ack[0]);
	close(ack[1]);
	ack[0] = ack[1] = -1;
	errno = error;
	return r;
}

static void restarting(void)
{
	char c = 0;
	count = 0;
	signal(SIGUSR1, counter_acking);
	CHECK_INT(interrupted_read(&c), 1);
	CHECK_INT(c, 'x');
	CHECK_INT(count, 1);

	c = 0;
	count = 0;
	sysv_signal(SIGUSR1, counter_acking);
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
