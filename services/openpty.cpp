// openpty.cpp: a pseudo-terminal pair in one call, and a child started on its slave.
#include <pty.h>
#include <stdlib.h>
#include <stdio.h>
#include <string.h>
#include <fcntl.h>
#include <unistd.h>
#include <errno.h>

extern "C" {

int openpty(int *master, int *slave, char *name, const struct termios *attributes,
            const struct winsize *size)
{
	int m = posix_openpt(O_RDWR | O_NOCTTY);
	if (m < 0)
		return -1;
	unsigned number;
	int s = -1;
	char path[32];
	// The slave cannot be opened while locked, so unlockpt comes first; its number then gives the
	// path, for example 3 gives "/dev/pts/3".
	if (unlockpt(m) == 0 && ioctl(m, TIOCGPTN, &number) == 0) {
		snprintf(path, sizeof path, "/dev/pts/%u", number);
		s = open(path, O_RDWR | O_NOCTTY);
	}
	if (s >= 0 && (!attributes || tcsetattr(s, TCSANOW, attributes) == 0) &&
	    (!size || ioctl(s, TIOCSWINSZ, size) == 0)) {
		if (name)
			strcpy(name, path);
		*master = m;
		*slave = s;
		return 0;
	}
	// Saved before the closes, which may change errno, so the caller sees the failing step's
	// error.
	int error = errno;
	if (s >= 0)
		close(s);
	close(m);
	errno = error;
	return -1;
}

int ptsname_r(int fd, char *buffer, size_t size)
{
	unsigned number;
	char path[32];
	if (ioctl(fd, TIOCGPTN, &number) != 0)
		return errno;
	size_t n = (size_t)snprintf(path, sizeof path, "/dev/pts/%u", number);
	// snprintf's count leaves out the terminator: "/dev/pts/3" gives n = 10, so a size of 10 is
	// refused and 11 fits.
	if (n >= size) {
		errno = ERANGE;
		return ERANGE;
	}
	memcpy(buffer, path, n + 1);
	return 0;
}

int login_tty(int fd)
{
	// Becoming session leader drops any old controlling terminal, so TIOCSCTTY can make fd the new
	// one.
	setsid();
	if (ioctl(fd, TIOCSCTTY, 0) != 0)
		return -1;
	for (int target = 0; target < 3; target++)
		if (dup2(fd, target) < 0)
			return -1;
	// Closing fd when it is 0, 1 or 2 would close a standard stream just set up.
	if (fd > 2)
		close(fd);
	return 0;
}

pid_t forkpty(int *master, char *name, const struct termios *attributes, const struct winsize *size)
{
	int m, s;
	if (openpty(&m, &s, name, attributes, size) != 0)
		return -1;
	pid_t pid = fork();
	if (pid == 0) {
		close(m);
		// _exit, not exit, so the child does not flush stdio buffers it shares with the parent.
		if (login_tty(s) != 0)
			_exit(1);
		return 0;
	}
	int error = errno;
	close(s);
	if (pid < 0) {
		close(m);
		errno = error;
		return -1;
	}
	*master = m;
	return pid;
}

}
