/* openpty.c: a pair opened in one call with attributes and window size applied, and forkpty
   starting a child whose session, controlling terminal and standard descriptors are the
   slave. Prints a skip line where the machine has no pseudo-terminal master. */
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>
#include <sys/wait.h>
#include <utmp.h>
#include "check.h"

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

int main(void)
{
	int master, slave;
	char name[32] = "unchanged";
	struct winsize ws = { 33, 111, 0, 0 }, got;
	struct termios t;
	if (access("/dev/ptmx", F_OK) != 0) {
		check_put("SKIP: this machine has no pseudo-terminal master at /dev/ptmx\n");
		return 0;
	}
	CHECK_INT(openpty(&master, &slave, name, NULL, &ws), 0);
	CHECK(strncmp(name, "/dev/pts/", 9) == 0);
	CHECK_STR(ttyname(slave), name);
	char by_r[32];
	size_t length = strlen(name);
	CHECK_INT(ptsname_r(master, by_r, length), ERANGE);
	CHECK_INT(ptsname_r(master, by_r, length + 1), 0);
	CHECK_STR(by_r, name);
	CHECK_INT(ptsname_r(slave, by_r, sizeof by_r), ENOTTY);
	CHECK_INT(ioctl(slave, TIOCGWINSZ, &got), 0);
	CHECK_INT(got.ws_row, 33);
	CHECK_INT(got.ws_col, 111);
	/* Raw attributes given to openpty reach the slave: no echo, no line editing. */
	CHECK_INT(tcgetattr(slave, &t), 0);
	cfmakeraw(&t);
	close(master);
	close(slave);
	CHECK_INT(openpty(&master, &slave, NULL, &t, NULL), 0);
	struct termios now;
	CHECK_INT(tcgetattr(slave, &now), 0);
	CHECK_INT(now.c_lflag & (ECHO | ICANON), 0);
	CHECK_INT(write(master, "ab", 2), 2);
	char buf[64];
	CHECK_INT(read_some(slave, buf, 2), 2);
	close(slave);
	close(master);

	/* The child reports what it sees through its standard output: the slave. */
	pid_t pid = forkpty(&master, name, NULL, &ws);
	if (pid == 0) {
		struct winsize w;
		char line[] = "tty=? session=? wide=?\n";
		line[4] = isatty(0) && isatty(1) && isatty(2) ? 'y' : 'n';
		line[14] = getsid(0) == getpid() && tcgetpgrp(0) == getpid() ? 'y' : 'n';
		line[21] = ioctl(1, TIOCGWINSZ, &w) == 0 && w.ws_col == 111 ? 'y' : 'n';
		write(1, line, sizeof line - 1);
		_exit(0);
	}
	CHECK(pid > 0);
	if (pid > 0) {
		size_t n = read_some(master, buf, 23);
		buf[n] = 0;
		/* The terminal turns the newline into carriage return and newline. */
		CHECK_STR(buf, "tty=y session=y wide=y\r");
		int status = -1;
		CHECK_INT(waitpid(pid, &status, 0), pid);
		CHECK_INT(status, 0);
		close(master);
	}

	/* A descriptor that is no terminal cannot become the controlling one. */
	int fds[2];
	CHECK_INT(pipe(fds), 0);
	pid = fork();
	if (pid == 0)
		_exit(login_tty(fds[0]) == -1 && errno == ENOTTY ? 0 : 1);
	int status = -1;
	CHECK_INT(waitpid(pid, &status, 0), pid);
	CHECK_INT(status, 0);
	return check_done();
}
