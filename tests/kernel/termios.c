/* termios.c: terminal attributes on a pseudo-terminal from /dev/ptmx: raw mode seen on the
   wire, speeds, flushing, the foreground group of a controlling terminal, and ttyname of the
   slave. Prints a skip line where the machine has no pseudo-terminal master. */
#include <termios.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/wait.h>
#include "check.h"

static ssize_t read_within(int fd, char *buf, size_t n)
{
	struct pollfd p = {fd, POLLIN, 0};
	if (poll(&p, 1, 10000) != 1)
		return -1;
	return read(fd, buf, n);
}

static void check_speeds(void)
{
	struct termios t;
	memset(&t, 0, sizeof t);
	static const speed_t speeds[] = {B0, B50, B9600, B38400, B57600, B115200, B4000000};
	for (unsigned i = 0; i < sizeof speeds / sizeof speeds[0]; i++) {
		CHECK_INT(cfsetospeed(&t, speeds[i]), 0);
		CHECK_INT(cfgetospeed(&t), speeds[i]);
		CHECK_INT(cfsetispeed(&t, B0), 0);
		/* An input speed of 0 means "as the output". */
		CHECK_INT(cfgetispeed(&t), speeds[i]);
		CHECK_INT(cfsetispeed(&t, B1200), 0);
		CHECK_INT(cfgetispeed(&t), B1200);
		CHECK_INT(cfgetospeed(&t), speeds[i]);
	}
	t.c_cflag = CS8 | CREAD;
	CHECK_INT(cfsetspeed(&t, B19200), 0);
	CHECK_INT(cfgetispeed(&t), B19200);
	CHECK_INT(cfgetospeed(&t), B19200);
	CHECK_INT(t.c_cflag & ~(tcflag_t)(CBAUD | CIBAUD), CS8 | CREAD);
	/* A number of bits per second is not a speed constant. */
	static const speed_t wrong[] = {9600, 0x20, CBAUDEX, 0x10000};
	for (unsigned i = 0; i < sizeof wrong / sizeof wrong[0]; i++) {
		errno = 0;
		CHECK_INT(cfsetospeed(&t, wrong[i]), -1);
		CHECK_INT(errno, EINVAL);
		CHECK_INT(cfsetispeed(&t, wrong[i]), -1);
	}
	CHECK_INT(cfgetospeed(&t), B19200);
}

/* In a child: a new session whose controlling terminal is the slave. */
static int controlling_terminal(const char *name)
{
	if (setsid() < 0)
		return 1;
	int fd = open(name, O_RDWR);
	if (fd < 0)
		return 2;
	if (tcgetpgrp(fd) != getpid())
		return 3;
	if (tcsetpgrp(fd, getpid()) != 0)
		return 4;
	/* A group that is not in the session. */
	if (tcsetpgrp(fd, 1) != -1 || errno != EPERM)
		return 5;
	return 0;
}

int main(void)
{
	check_speeds();

	int master = posix_openpt(O_RDWR | O_NOCTTY);
	if (master < 0) {
		check_put("SKIP: this machine has no pseudo-terminal master at /dev/ptmx\n");
		return check_done();
	}
	grantpt(master);
	unlockpt(master);
	char name[64];
	strcpy(name, ptsname(master));
	int slave = open(name, O_RDWR | O_NOCTTY);
	CHECK(slave >= 0);

	struct termios t, back;
	CHECK_INT(tcgetattr(slave, &t), 0);
	CHECK(t.c_lflag & ICANON);
	cfmakeraw(&t);
	CHECK_INT(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN | ECHONL), 0);
	CHECK_INT(t.c_iflag & (ICRNL | IXON | ISTRIP | INLCR | IGNCR | BRKINT | IGNBRK | PARMRK), 0);
	CHECK_INT(t.c_oflag & OPOST, 0);
	CHECK_INT(t.c_cflag & (CSIZE | PARENB), CS8);
	CHECK(t.c_cc[VMIN] == 1 && t.c_cc[VTIME] == 0);
	CHECK_INT(tcsetattr(slave, TCSANOW, &t), 0);
	CHECK_INT(tcgetattr(slave, &back), 0);
	CHECK_INT(back.c_lflag & (ICANON | ECHO), 0);
	CHECK_INT(back.c_iflag & ICRNL, 0);

	/* Raw: a carriage return without a newline is readable at once, unchanged, not echoed. */
	char buf[16];
	CHECK_INT(write(master, "a\r", 2), 2);
	CHECK_INT(read_within(slave, buf, sizeof buf), 2);
	CHECK(buf[0] == 'a' && buf[1] == '\r');
	struct pollfd p = {master, POLLIN, 0};
	CHECK_INT(poll(&p, 1, 0), 0);
	/* Output is not processed: a newline stays a newline. */
	CHECK_INT(write(slave, "\n", 1), 1);
	CHECK_INT(read_within(master, buf, sizeof buf), 1);
	CHECK_INT(buf[0], '\n');

	/* Back to canonical mode with TCSAFLUSH, and the pending input flushed by tcflush. */
	back.c_lflag |= ICANON;
	CHECK_INT(tcsetattr(slave, TCSAFLUSH, &back), 0);
	CHECK_INT(write(master, "gone\n", 5), 5);
	p.fd = slave;
	CHECK_INT(poll(&p, 1, 10000), 1);
	CHECK_INT(tcflush(slave, TCIFLUSH), 0);
	CHECK_INT(poll(&p, 1, 0), 0);
	CHECK_INT(tcdrain(slave), 0);
	CHECK_INT(tcsendbreak(slave, 0), 0);
	CHECK_INT(tcflow(slave, TCOON), 0);
	CHECK_INT(tcflush(slave, TCIOFLUSH), 0);
	errno = 0;
	CHECK_INT(tcsetattr(slave, 3, &back), -1);
	CHECK_INT(errno, EINVAL);

	/* No controlling terminal here: no foreground group or session to ask for. (Where it is
	   the controlling terminal, qemu-arm does not hand back the session tcgetsid asks for.) */
	errno = 0;
	CHECK_INT(tcgetpgrp(slave), -1);
	CHECK_INT(errno, ENOTTY);
	errno = 0;
	CHECK_INT(tcgetsid(slave), -1);
	CHECK_INT(errno, ENOTTY);

	/* ttyname of the slave is the name ptsname gave; too small a buffer is ERANGE. */
	CHECK_STR(ttyname(slave), name);
	char small[64];
	size_t length = strlen(name);
	CHECK_INT(ttyname_r(slave, small, length + 1), 0);
	CHECK_STR(small, name);
	CHECK_INT(ttyname_r(slave, small, length), ERANGE);
	CHECK_INT(ttyname_r(slave, small, 0), ERANGE);

	pid_t pid = fork();
	if (pid == 0)
		_exit(controlling_terminal(name));
	int status = -1;
	CHECK_INT(wait4(pid, &status, 0, NULL), pid);
	CHECK(WIFEXITED(status));
	CHECK_INT(WEXITSTATUS(status), 0);

	close(slave);
	close(master);

	/* Not terminals at all. */
	int fds[2];
	pipe(fds);
	errno = 0;
	CHECK(ttyname(fds[0]) == NULL);
	CHECK_INT(errno, ENOTTY);
	CHECK_INT(ttyname_r(fds[0], small, sizeof small), ENOTTY);
	CHECK_INT(ttyname_r(-1, small, sizeof small), EBADF);
	errno = 0;
	CHECK_INT(tcgetattr(fds[0], &t), -1);
	CHECK_INT(errno, ENOTTY);
	errno = 0;
	CHECK_INT(tcsendbreak(fds[1], 0), -1);
	CHECK_INT(errno, ENOTTY);
	errno = 0;
	CHECK_INT(tcgetattr(99, &t), -1);
	CHECK_INT(errno, EBADF);
	return check_done();
}
