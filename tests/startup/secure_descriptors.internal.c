/* secure_descriptors.internal.c: the start-up step of a set-user-id process (AT_SECURE)
   opens /dev/null on each closed standard descriptor and aborts when it cannot. The emulator
   never starts a process as secure, so the step is called here directly; the script checks
   that an ordinary start leaves a closed descriptor 2 closed. */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include "check.h"

void secure_standard_descriptors(void);

static int is_null_device(int fd)
{
	struct stat st;
	return fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3);
}

/* The child's exit status: a bit for each descriptor that is not as expected. */
static int child_closing(const int *closed, int count)
{
	struct stat before;
	pid_t pid = fork();
	if (pid == 0) {
		fstat(1, &before);
		for (int i = 0; i < count; i++)
			close(closed[i]);
		secure_standard_descriptors();
		int bad = 0;
		for (int fd = 0; fd < 3; fd++) {
			int was_closed = 0;
			for (int i = 0; i < count; i++)
				was_closed |= closed[i] == fd;
			struct stat now;
			if (was_closed ? !is_null_device(fd) : fstat(fd, &now) != 0)
				bad |= 1 << fd;
			if (fd == 1 && !was_closed && (now.st_ino != before.st_ino || now.st_dev != before.st_dev))
				bad |= 8;
		}
		/* nothing more than the closed ones was opened */
		int next = open("/dev/null", O_RDONLY);
		if (next != 3)
			bad |= 16;
		_exit(bad);
	}
	int status = -1;
	waitpid(pid, &status, 0);
	return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

int main(int argc, char **argv)
{
	(void)argv;
	if (argc > 1) {
		/* started ordinarily with descriptor 2 closed: start-up left it closed */
		return fcntl(2, F_GETFD) == -1 && errno == EBADF ? 0 : 1;
	}
	static const int none[1] = {-1}, err[] = {2}, in_err[] = {0, 2}, all[] = {0, 1, 2}, out[] = {1};
	CHECK_INT(child_closing(none, 0), 0);
	CHECK_INT(child_closing(err, 1), 0);
	CHECK_INT(child_closing(in_err, 2), 0);
	CHECK_INT(child_closing(all, 3), 0);
	CHECK_INT(child_closing(out, 1), 0);

	/* No descriptor left for /dev/null: the process must not go on without it. */
	pid_t pid = fork();
	if (pid == 0) {
		struct rlimit two = {2, 2};
		close(2);
		setrlimit(RLIMIT_NOFILE, &two);
		secure_standard_descriptors();
		_exit(0);
	}
	int status = 0;
	waitpid(pid, &status, 0);
	CHECK(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
	return check_done();
}
