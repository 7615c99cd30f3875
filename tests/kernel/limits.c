/* limits.c: resource limits read and written through prlimit64 (64-bit limits, the infinite
   one included), and getpagesize. */
#include <sys/resource.h>
#include <unistd.h>
#include <errno.h>
#include <fcntl.h>
#include "check.h"

int main(void)
{
	struct rlimit old, now, other;
	CHECK_INT(getrlimit(RLIMIT_NOFILE, &old), 0);
	CHECK(old.rlim_cur <= old.rlim_max && old.rlim_cur >= 3);
	CHECK_INT(prlimit(0, RLIMIT_NOFILE, NULL, &other), 0);
	CHECK(other.rlim_cur == old.rlim_cur && other.rlim_max == old.rlim_max);
	CHECK_INT(prlimit(getpid(), RLIMIT_NOFILE, NULL, &other), 0);
	CHECK(other.rlim_cur == old.rlim_cur);

	/* Lower the soft limit of descriptors: an open past it fails with EMFILE. */
	struct rlimit low = {8, old.rlim_max};
	CHECK_INT(setrlimit(RLIMIT_NOFILE, &low), 0);
	CHECK_INT(getrlimit(RLIMIT_NOFILE, &now), 0);
	CHECK(now.rlim_cur == 8 && now.rlim_max == old.rlim_max);
	int fds[8], opened = 0, fd;
	while (opened < 8 && (fd = open("/dev/null", O_RDONLY)) >= 0)
		fds[opened++] = fd;
	CHECK(opened < 8);
	CHECK_INT(errno, EMFILE);
	while (opened)
		close(fds[--opened]);
	/* prlimit sets and hands back the limit it replaced in one call. */
	CHECK_INT(prlimit(0, RLIMIT_NOFILE, &old, &other), 0);
	CHECK(other.rlim_cur == 8);
	CHECK_INT(getrlimit(RLIMIT_NOFILE, &now), 0);
	CHECK(now.rlim_cur == old.rlim_cur);

	/* A soft limit above the hard one, and an unknown resource: EINVAL. */
	struct rlimit wrong = {old.rlim_max == RLIM_INFINITY ? RLIM_INFINITY : old.rlim_max + 1, old.rlim_max};
	if (old.rlim_max != RLIM_INFINITY) {
		errno = 0;
		CHECK_INT(setrlimit(RLIMIT_NOFILE, &wrong), -1);
		CHECK_INT(errno, EINVAL);
	}
	errno = 0;
	CHECK_INT(getrlimit(99, &now), -1);
	CHECK_INT(errno, EINVAL);

	/* The 64-bit record: a limit past 4 GiB and the infinite limit survive the round trip. */
	struct rlimit fsize;
	CHECK_INT(getrlimit(RLIMIT_FSIZE, &fsize), 0);
	if (fsize.rlim_max == RLIM_INFINITY) {
		struct rlimit big = {5000000000ULL, RLIM_INFINITY};
		CHECK_INT(setrlimit(RLIMIT_FSIZE, &big), 0);
		CHECK_INT(getrlimit(RLIMIT_FSIZE, &now), 0);
		CHECK(now.rlim_cur == 5000000000ULL && now.rlim_max == RLIM_INFINITY);
		CHECK_INT(setrlimit(RLIMIT_FSIZE, &fsize), 0);
		CHECK_INT(getrlimit(RLIMIT_FSIZE, &now), 0);
		CHECK(now.rlim_cur == fsize.rlim_cur);
	} else {
		check_put("SKIP: the file-size limit is not infinite here\n");
	}

	int page = getpagesize();
	CHECK_INT(page, sysconf(_SC_PAGESIZE));
	CHECK(page >= 4096 && (page & (page - 1)) == 0);
	return check_done();
}
