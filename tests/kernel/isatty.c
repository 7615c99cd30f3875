/* isatty.c: isatty answers 0 or 1 and leaves the kernel's reason in errno. */
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>
#include "check.h"
#include "scratch.h"

int main(void)
{
	int fds[2];
	CHECK_INT(pipe(fds), 0);
	errno = 0;
	CHECK_INT(isatty(fds[0]), 0);
	CHECK_INT(errno, ENOTTY);
	close(fds[0]);
	close(fds[1]);

	if (CHECK(scratch_open("isatty") == 0)) {
		int fd = open(scratch_path("file"), O_RDWR | O_CREAT, 0600);
		errno = 0;
		CHECK_INT(isatty(fd), 0);
		CHECK_INT(errno, ENOTTY);
		close(fd);
		static const char *const files[] = {"file", 0};
		scratch_close(files);
	}

	errno = 0;
	CHECK_INT(isatty(-1), 0);
	CHECK_INT(errno, EBADF);
	CHECK_INT(isatty(100), 0);
	CHECK_INT(errno, EBADF);

	/* A pseudo-terminal master is a terminal; a yes leaves errno alone. */
	int master = open("/dev/ptmx", O_RDWR | O_NOCTTY);
	if (master >= 0) {
		errno = 1234;
		CHECK_INT(isatty(master), 1);
		CHECK_INT(errno, 1234);
		close(master);
	}
	return check_done();
}
