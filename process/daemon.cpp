// daemon.cpp: detaching from the terminal into a new session.
#include <unistd.h>
#include <fcntl.h>

extern "C" {

int daemon(int nochdir, int noclose)
{
	if (!nochdir && chdir("/"))
		return -1;
	if (!noclose) {
		int fd = open("/dev/null", O_RDWR);
		if (fd < 0)
			return -1;
		for (int target = 0; target <= 2; target++)
			if (dup2(fd, target) < 0)
				return -1;
		if (fd > 2)
			close(fd);
	}
	pid_t pid = fork();
	if (pid < 0)
		return -1;
	// The parent leaves without at-exit handlers or flushing: pending output is the child's.
	if (pid)
		_exit(0);
	return setsid();
}

}
