// paths.cpp: remove, and realpath, which asks the kernel for the name of what it opened.
#include <stdio.h>
#include <stdlib.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

extern "C" {

int remove(const char *path)
{
	int saved_errno = errno;
	if (unlink(path) == 0)
		return 0;
	if (errno != EISDIR)
		return -1;
	// Linux refuses to unlink a directory with EISDIR.
	errno = saved_errno;
	return rmdir(path);
}

// The open follows every symbolic link (a loop fails with ELOOP); the kernel's link under
// /proc/self/fd then names the file reached.
char *realpath(const char *path, char *resolved)
{
	int fd = open(path, O_PATH);
	if (fd < 0)
		return nullptr;
	char *result = resolved ? resolved : static_cast<char *>(malloc(4096));
	if (!result) {
		close(fd);
		errno = ENOMEM;
		return nullptr;
	}
	char link[32];
	sprintf(link, "%s%d", "/proc/self/fd/", fd);
	ssize_t n = readlink(link, result, 4095);
	int error = errno;
	close(fd);
	if (n < 0) {
		if (!resolved)
			free(result);
		errno = error;
		return nullptr;
	}
	result[n] = 0;
	return result;
}

}
