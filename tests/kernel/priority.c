/* priority.c: getpriority turns the kernel's 1..40 scale back into the nice value. */
#include <errno.h>
#include <unistd.h>
#include <sys/resource.h>
#include "check.h"

int main(void)
{
	int current = getpriority(PRIO_PROCESS, 0);
	CHECK(current >= -20 && current <= 19);

	static const int values[] = {5, 19, 0, -1, -20};
	for (unsigned i = 0; i < sizeof values / sizeof values[0]; i++) {
		if (setpriority(PRIO_PROCESS, 0, values[i]) < 0) {
			/* Raising the priority needs privilege the test may lack. */
			CHECK(values[i] < current && (errno == EACCES || errno == EPERM));
			continue;
		}
		current = values[i];
		errno = 0;
		CHECK_INT(getpriority(PRIO_PROCESS, 0), values[i]);
		CHECK_INT(getpriority(PRIO_PROCESS, getpid()), values[i]);
		/* -1 is a nice value here, not a failure. */
		CHECK_INT(errno, 0);
	}

	errno = 0;
	CHECK_INT(getpriority(PRIO_PROCESS, 0x7ffffff0), -1);
	CHECK_INT(errno, ESRCH);
	errno = 0;
	CHECK_INT(getpriority(99, 0), -1);
	CHECK_INT(errno, EINVAL);
	return check_done();
}
