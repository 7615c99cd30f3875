// pseudo_terminal.cpp: the master side of a pseudo-terminal pair: opening, the slave's name, unlocking.
#include <stdlib.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/ioctl.h>

namespace {

char pts_name_buffer[32];

}

extern "C" {

int posix_openpt(int flags)
{
	return open("/dev/ptmx", flags);
}

// The pseudo-terminal file system gives the slave its owner and mode when the master is
// opened, so there is nothing to grant: only the descriptor is checked to be a master.
int grantpt(int fd)
{
	unsigned number;
	if (ioctl(fd, TIOCGPTN, &number) == 0)
		return 0;
	if (errno == ENOTTY)
		errno = EINVAL;
	return -1;
}

// The kernel answers ENOTTY for a descriptor that is no master; the call's own name for
// that is EINVAL, as for grantpt.
int unlockpt(int fd)
{
	int lock = 0;
	if (ioctl(fd, TIOCSPTLCK, &lock) == 0)
		return 0;
	if (errno == ENOTTY)
		errno = EINVAL;
	return -1;
}

char *ptsname(int fd)
{
	unsigned number;
	if (ioctl(fd, TIOCGPTN, &number) != 0)
		return nullptr;
	snprintf(pts_name_buffer, sizeof pts_name_buffer, "/dev/pts/%u", number);
	return pts_name_buffer;
}

}
