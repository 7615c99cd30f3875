/* raw_results: times returns what the kernel answered, even a value in -4095..-1, and leaves
   errno alone; fcntl(F_GETOWN) tells an owning process group (a negative answer) from an
   error. The sibling script compares the printed tick count with the kernel call trace. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
#include <sys/times.h>
#include "check.h"

int main(void)
{
	errno = 1234;
	clock_t ticks = times(NULL);
	CHECK_INT(errno, 1234);

	/* The kernel's answer to an unreadable record is -EFAULT, and it comes back as such:
	   a tick count in that range would look just like it. */
	CHECK_INT(times((struct tms *)16), -EFAULT);
	CHECK_INT(errno, 1234);

	int p[2];
	pipe(p);
	pid_t group = getpgid(0);
	CHECK_INT(fcntl(p[0], F_SETOWN, -group), 0);
	int owner = fcntl(p[0], F_GETOWN);
	CHECK_INT(owner, -group);
	CHECK_INT(fcntl(p[1], F_GETOWN), 0);
	CHECK_INT(fcntl(p[1], F_SETOWN, getpid()), 0);
	CHECK_INT(fcntl(p[1], F_GETOWN), getpid());
	CHECK_INT(errno, 1234);
	CHECK_INT(fcntl(-1, F_GETOWN), -1);
	CHECK_INT(errno, EBADF);
	errno = 1234;
	CHECK_INT(fcntl(-1, F_GETFL), -1);
	CHECK_INT(errno, EBADF);

	printf("times=%ld\n", (long)ticks);
	return check_done();
}
