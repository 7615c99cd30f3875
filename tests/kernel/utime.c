/* utime.c: utimes, futimesat and utime set file times through utimensat. */
#include <errno.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>
#include <utime.h>
#include <sys/stat.h>
#include <sys/time.h>
#include "check.h"
#include "scratch.h"

static void times_of(const char *path, struct timespec *atime, struct timespec *mtime)
{
	struct stat st;
	CHECK_INT(stat(path, &st), 0);
	*atime = st.st_atim;
	*mtime = st.st_mtim;
}

/* Setting to "now" gives times between the moments before and after the call. */
static void check_now(const char *path, time_t before)
{
	struct timespec a, m;
	time_t after = time(0);
	times_of(path, &a, &m);
	CHECK(a.tv_sec >= before - 1 && a.tv_sec <= after + 1);
	CHECK(m.tv_sec >= before - 1 && m.tv_sec <= after + 1);
}

int main(void)
{
	if (!CHECK(scratch_open("utime") == 0))
		return check_done();
	const char *path = scratch_path("file");
	close(open(path, O_WRONLY | O_CREAT, 0600));
	struct timespec a, m;

	struct timeval tv[2] = {{1000000000, 123456}, {1100000000, 654321}};
	CHECK_INT(utimes(path, tv), 0);
	times_of(path, &a, &m);
	CHECK_INT(a.tv_sec, 1000000000);
	CHECK_INT(a.tv_nsec, 123456000);
	CHECK_INT(m.tv_sec, 1100000000);
	CHECK_INT(m.tv_nsec, 654321000);

	/* Beyond 2038: the seconds pass in 64 bits. */
	struct timeval late[2] = {{4102444800LL, 1}, {(1LL << 32) + 7, 999999}};
	CHECK_INT(utimes(path, late), 0);
	times_of(path, &a, &m);
	CHECK_INT(a.tv_sec, 4102444800LL);
	CHECK_INT(a.tv_nsec, 1000);
	CHECK_INT(m.tv_sec, (1LL << 32) + 7);
	CHECK_INT(m.tv_nsec, 999999000);

	CHECK_INT(utimes(path, 0), 0);
	check_now(path, time(0));

	/* Whole seconds, sign-extended: -1 is one second before the epoch. */
	struct utimbuf ub = {-1, 86400};
	CHECK_INT(utime(path, &ub), 0);
	times_of(path, &a, &m);
	CHECK_INT(a.tv_sec, -1);
	CHECK_INT(a.tv_nsec, 0);
	CHECK_INT(m.tv_sec, 86400);
	CHECK_INT(m.tv_nsec, 0);

	/* The members are time_t: time() fills one alone, and 2100 passes whole. */
	struct utimbuf wide;
	wide.modtime = 12345;
	time(&wide.actime);
	CHECK_INT(wide.modtime, 12345);
	wide.actime = 4102444800LL;
	CHECK_INT(utime(path, &wide), 0);
	times_of(path, &a, &m);
	CHECK_INT(a.tv_sec, 4102444800LL);
	CHECK_INT(m.tv_sec, 12345);

	time_t before = time(0);
	CHECK_INT(utime(path, 0), 0);
	check_now(path, before);

	/* Relative to a directory descriptor. */
	int dir = open(scratch_dir, O_RDONLY | O_DIRECTORY);
	CHECK_INT(futimesat(dir, "file", tv), 0);
	times_of(path, &a, &m);
	CHECK_INT(m.tv_sec, 1100000000);
	CHECK_INT(m.tv_nsec, 654321000);
	before = time(0);
	CHECK_INT(futimesat(dir, "file", 0), 0);
	check_now(path, before);

	/* Microseconds outside 0..999999 are refused and change nothing: multiplied by 1000 in
	   32 bits, 4294968 would have set 704 nanoseconds. */
	static const long bad_usec[] = {1000000, -1, 4294968, -2147483647 - 1};
	CHECK_INT(utimes(path, tv), 0);
	for (unsigned i = 0; i < sizeof bad_usec / sizeof bad_usec[0]; i++) {
		struct timeval bad[2] = {{5, 0}, {6, 0}};
		bad[i % 2].tv_usec = bad_usec[i];
		errno = 0;
		CHECK_INT(utimes(path, bad), -1);
		CHECK_INT(errno, EINVAL);
		errno = 0;
		CHECK_INT(futimesat(dir, "file", bad), -1);
		CHECK_INT(errno, EINVAL);
	}
	times_of(path, &a, &m);
	CHECK_INT(a.tv_sec, 1000000000);
	CHECK_INT(m.tv_nsec, 654321000);
	close(dir);

	errno = 0;
	CHECK_INT(utimes(scratch_path("absent"), tv), -1);
	CHECK_INT(errno, ENOENT);
	CHECK_INT(utime(scratch_path("absent"), 0), -1);
	CHECK_INT(errno, ENOENT);
	/* Out-of-range microseconds are the kernel's to refuse. */
	tv[0].tv_usec = 1000000;
	errno = 0;
	CHECK_INT(utimes(path, tv), -1);
	CHECK_INT(errno, EINVAL);

	static const char *const files[] = {"file", 0};
	scratch_close(files);
	return check_done();
}
