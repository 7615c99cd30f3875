// ttyname.cpp: the path of the terminal behind a descriptor, from its link under /proc.
#include <unistd.h>
#include <errno.h>
#include <stdio.h>
#include <sys/stat.h>

extern "C" {

// The link could name a file in another mount namespace or one since deleted, so the answer
// is checked to be the very device the descriptor is open on.
int ttyname_r(int fd, char *buf, size_t size)
{
	int saved = errno;
	if (!isatty(fd)) {
		int error = errno == EBADF ? EBADF : ENOTTY;
		errno = saved;
		return error;
	}
	if (size == 0) {
		errno = saved;
		return ERANGE;
	}
	char link[32];
	snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
	ssize_t n = readlink(link, buf, size);
	if (n < 0) {
		int error = errno;
		errno = saved;
		return error;
	}
	if (static_cast<size_t>(n) >= size) {
		errno = saved;
		return ERANGE;
	}
	buf[n] = 0;
	struct stat by_name, by_fd;
	if (stat(buf, &by_name) < 0 || fstat(fd, &by_fd) < 0 || by_name.st_rdev != by_fd.st_rdev ||
	    by_name.st_ino != by_fd.st_ino || by_name.st_dev != by_fd.st_dev) {
		errno = saved;
		return ENODEV;
	}
	errno = saved;
	return 0;
}

char *ttyname(int fd)
{
	static char name[128];
	int error = ttyname_r(fd, name, sizeof name);
	if (error) {
		errno = error;
		return nullptr;
	}
	return name;
}

}
