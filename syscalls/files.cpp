// files.cpp: file times on an open file and space reservation.
#include <sys/stat.h>
#include <fcntl.h>
#include <errno.h>

extern "C" {

int futimens(int fd, const struct timespec times[2])
{
	return utimensat(fd, nullptr, times, 0);
}

int posix_fallocate(int fd, off_t offset, off_t length)
{
	int saved = errno;
	if (fallocate(fd, 0, offset, length) == 0)
		return 0;
	int error = errno;
	errno = saved;
	return error;
}

}
