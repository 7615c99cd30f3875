/* sysconf's clock tick and descriptor limit: the tick the kernel passed (100 where it passed
   none), and the soft limit on descriptors as getrlimit reports it, following setrlimit. */
#include <errno.h>
#include <unistd.h>
#include <sys/auxv.h>
#include <sys/resource.h>
#include "check.h"

int main(void)
{
	CHECK_INT(sysconf(_SC_CLK_TCK), auxv_values[AT_CLKTCK] ? (long)auxv_values[AT_CLKTCK] : 100);
	CHECK(sysconf(_SC_CLK_TCK) > 0);

	struct rlimit limit;
	CHECK_INT(getrlimit(RLIMIT_NOFILE, &limit), 0);
	if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur <= 0x7fffffff)
		CHECK_INT(sysconf(_SC_OPEN_MAX), (long)limit.rlim_cur);
	struct rlimit lower = { 37, limit.rlim_max };
	CHECK_INT(setrlimit(RLIMIT_NOFILE, &lower), 0);
	CHECK_INT(sysconf(_SC_OPEN_MAX), 37);
	struct rlimit none = { 0, limit.rlim_max };
	CHECK_INT(setrlimit(RLIMIT_NOFILE, &none), 0);
	CHECK_INT(sysconf(_SC_OPEN_MAX), 0);

	errno = 0;
	CHECK_INT(sysconf(-1), -1);
	CHECK_INT(errno, EINVAL);
	CHECK_INT(sysconf(_SC_PAGESIZE), getpagesize());
	return check_done();
}
