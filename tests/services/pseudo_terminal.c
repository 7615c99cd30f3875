/* pseudo_terminal.c: a master from /dev/ptmx, its slave found by ptsname and unlocked by
   unlockpt, and a line each way between them. Prints a skip line where the machine has no
   pseudo-terminal master device. */
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/ioctl.h>
#include "check.h"

/* Reads until n bytes have come or nothing more comes for a while. */
static size_t read_some(int fd, char *buf, size_t n)
{
	size_t got = 0;
	while (got < n) {
		struct pollfd p = { fd, POLLIN, 0 };
		if (poll(&p, 1, 10000) != 1)
			break;
		ssize_t r = read(fd, buf + got, n - got);
		if (r <= 0)
			break;
		got += (size_t)r;
	}
	return got;
}

static void expected_name(int master, char *out)
{
	unsigned number = 0;
	char digits[12], *d = digits + sizeof digits;
	CHECK_INT(ioctl(master, TIOCGPTN, &number), 0);
	*--d = 0;
	do
		*--d = (char)('0' + number % 10);
	while (number /= 10);
	strcpy(out, "/dev/pts/");
	strcat(out, d);
}

int main(void)
{
	int master = posix_openpt(O_RDWR | O_NOCTTY);
	if (master < 0) {
		check_put("SKIP: this machine has no pseudo-terminal master at /dev/ptmx\n");
		return 0;
	}
	CHECK_INT(fcntl(master, F_GETFL) & O_ACCMODE, O_RDWR);
	CHECK_INT(grantpt(master), 0);

	/* The name is the master's number under /dev/pts, always in the one buffer. */
	char want[32];
	expected_name(master, want);
	char *name = ptsname(master);
	CHECK_STR(name, want);
	int second = posix_openpt(O_RDWR | O_NOCTTY);
	CHECK(second >= 0);
	char want2[32];
	expected_name(second, want2);
	CHECK(strcmp(want, want2) != 0);
	CHECK(ptsname(second) == name);
	CHECK_STR(name, want2);

	/* Locked, the slave cannot be opened; unlocked, it can. */
	errno = 0;
	CHECK_INT(open(want2, O_RDWR | O_NOCTTY), -1);
	CHECK_INT(errno, EIO);
	CHECK_INT(unlockpt(master), 0);
	int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
	CHECK(slave >= 0);
	CHECK(isatty(slave));

	/* A line written to the slave comes out of the master, its newline turned into CR LF by
	   the terminal's default output processing; a line the master writes reaches the slave. */
	char buf[16] = {0};
	CHECK_INT(write(slave, "hello\n", 6), 6);
	CHECK_INT(read_some(master, buf, 7), 7);
	CHECK(memcmp(buf, "hello\r\n", 7) == 0);
	memset(buf, 0, sizeof buf);
	CHECK_INT(write(master, "ping\n", 5), 5);
	CHECK_INT(read_some(slave, buf, 5), 5);
	CHECK(memcmp(buf, "ping\n", 5) == 0);

	/* Descriptors that are no master. */
	int pipe_fds[2];
	CHECK_INT(pipe(pipe_fds), 0);
	static const struct { int fd; int name_error; int error; } others[] = {
		{ -1, EBADF, EBADF }, { 0, ENOTTY, EINVAL }, { 1, ENOTTY, EINVAL },
	};
	int fds[3] = { -1, pipe_fds[0], slave };
	for (int i = 0; i < 3; i++) {
		errno = 0;
		CHECK(ptsname(fds[i]) == 0);
		CHECK_INT(errno, others[i].name_error);
		errno = 0;
		CHECK_INT(unlockpt(fds[i]), -1);
		CHECK_INT(errno, others[i].error);
		errno = 0;
		CHECK_INT(grantpt(fds[i]), -1);
		CHECK_INT(errno, others[i].error);
	}
	close(pipe_fds[0]);
	close(pipe_fds[1]);
	close(slave);
	close(second);
	close(master);
	return check_done();
}
