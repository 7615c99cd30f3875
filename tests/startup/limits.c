/* The POSIX names of sysconf, pathconf and confstr: fixed limits and options from the table,
   -1 without errno for no limit or a missing option, EINVAL for unknown names, and the
   values asked of the kernel following what the kernel reports. */
#include <errno.h>
#include <string.h>
#include <unistd.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/statfs.h>
#include <sys/sysinfo.h>
#include "check.h"

static const struct { int name; long value; } fixed[] = {
	{_SC_VERSION, 200809}, {_SC_2_VERSION, 200809}, {_SC_HOST_NAME_MAX, 64},
	{_SC_LOGIN_NAME_MAX, 256}, {_SC_LINE_MAX, 2048}, {_SC_IOV_MAX, 1024},
	{_SC_SYMLOOP_MAX, 40}, {_SC_TTY_NAME_MAX, 32}, {_SC_NGROUPS_MAX, 65536},
	{_SC_RE_DUP_MAX, 255}, {_SC_JOB_CONTROL, 1}, {_SC_SAVED_IDS, 1},
	{_SC_MONOTONIC_CLOCK, 200809}, {_SC_GETPW_R_SIZE_MAX, 1024}, {_SC_GETGR_R_SIZE_MAX, 1024},
	{_SC_V7_ILP32_OFFBIG, 1}, {_SC_V7_ILP32_OFF32, -1}, {_SC_V7_LP64_OFF64, -1},
	{_SC_THREADS, -1}, {_SC_THREAD_SAFE_FUNCTIONS, -1}, {_SC_STREAM_MAX, -1},
	{_SC_ATEXIT_MAX, -1}, {_SC_XOPEN_VERSION, -1}, {_SC_AIO_MAX, -1}, {_SC_TIMERS, -1},
};

static const int unknown[] = {-1, 0, _SC_XOPEN_VERSION + 1, 100000};

static void check_arg_max(rlim_t stack, long want)
{
	struct rlimit old, limit;
	CHECK_INT(getrlimit(RLIMIT_STACK, &old), 0);
	limit.rlim_cur = stack;
	limit.rlim_max = old.rlim_max;
	if (stack > old.rlim_max || setrlimit(RLIMIT_STACK, &limit) != 0)
		return;
	/* The emulator accepts a new stack limit without applying it. */
	if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur == stack)
		CHECK_INT(sysconf(_SC_ARG_MAX), want);
	CHECK_INT(setrlimit(RLIMIT_STACK, &old), 0);
}

int main(void)
{
	for (size_t i = 0; i < sizeof fixed / sizeof fixed[0]; i++) {
		errno = 0;
		CHECK_INT(sysconf(fixed[i].name), fixed[i].value);
		CHECK_INT(errno, 0);
	}
	for (size_t i = 0; i < sizeof unknown / sizeof unknown[0]; i++) {
		errno = 0;
		CHECK_INT(sysconf(unknown[i]), -1);
		CHECK_INT(errno, EINVAL);
	}

	/* A quarter of the stack limit, within 128 KiB and 6 MiB. */
	check_arg_max(8 << 20, 2 << 20);
	check_arg_max(256 << 10, 128 << 10);
	check_arg_max(64 << 20, 6 << 20);
	CHECK(sysconf(_SC_ARG_MAX) >= 131072);

	struct rlimit nproc;
	CHECK_INT(getrlimit(RLIMIT_NPROC, &nproc), 0);
	CHECK_INT(sysconf(_SC_CHILD_MAX), nproc.rlim_cur == RLIM_INFINITY ? -1 : (long)nproc.rlim_cur);

	long online = sysconf(_SC_NPROCESSORS_ONLN), configured = sysconf(_SC_NPROCESSORS_CONF);
	CHECK(online >= 1);
	CHECK(configured >= online);
	cpu_set_t allowed;
	memset(&allowed, 0, sizeof allowed);
	if (sched_getaffinity(0, sizeof allowed, &allowed) >= 0) {
		long count = 0;
		for (size_t i = 0; i < sizeof allowed; i++)
			count += __builtin_popcount(((unsigned char *)&allowed)[i]);
		CHECK(count <= configured);
	}

	struct sysinfo info;
	CHECK_INT(sysinfo(&info), 0);
	long phys = sysconf(_SC_PHYS_PAGES), avail = sysconf(_SC_AVPHYS_PAGES);
	CHECK_INT(phys, (long)((unsigned long long)info.totalram * info.mem_unit / getpagesize()));
	CHECK(avail > 0 && avail <= phys);

	/* pathconf: the file system's name length, fixed limits, and the file's errors. */
	struct statfs fs;
	CHECK_INT(statfs("/", &fs), 0);
	CHECK_INT(pathconf("/", _PC_NAME_MAX), (long)fs.f_namelen);
	CHECK_INT(pathconf("/", _PC_PATH_MAX), 4096);
	CHECK_INT(pathconf("/", _PC_PIPE_BUF), 4096);
	CHECK_INT(pathconf("/", _PC_FILESIZEBITS), 64);
	CHECK_INT(pathconf("/", _PC_NO_TRUNC), 1);
	CHECK_INT(fpathconf(1, _PC_VDISABLE), 0);
	CHECK(pathconf("/", _PC_LINK_MAX) >= 8);
	errno = 0;
	CHECK_INT(pathconf("/", _PC_SYMLINK_MAX), -1);
	CHECK_INT(errno, 0);
	errno = 0;
	CHECK_INT(pathconf("/no/such/file", _PC_NAME_MAX), -1);
	CHECK_INT(errno, ENOENT);
	errno = 0;
	CHECK_INT(fpathconf(-1, _PC_NAME_MAX), -1);
	CHECK_INT(errno, EBADF);
	errno = 0;
	CHECK_INT(pathconf("/", 999), -1);
	CHECK_INT(errno, EINVAL);

	/* confstr: the whole text's size, whatever fits. */
	char buf[32];
	CHECK_INT(confstr(_CS_PATH, buf, sizeof buf), 14);
	CHECK_STR(buf, "/bin:/usr/bin");
	memset(buf, 'x', sizeof buf);
	CHECK_INT(confstr(_CS_PATH, buf, 5), 14);
	CHECK_STR(buf, "/bin");
	memset(buf, 'x', sizeof buf);
	CHECK_INT(confstr(_CS_PATH, buf, 0), 14);
	CHECK_INT(buf[0], 'x');
	CHECK_INT(confstr(_CS_PATH, NULL, 0), 14);
	/* No environment is needed for POSIX behaviour: the empty text. */
	memset(buf, 'x', sizeof buf);
	CHECK_INT(confstr(_CS_V7_ENV, buf, sizeof buf), 1);
	CHECK_STR(buf, "");
	CHECK_INT(confstr(_CS_V6_ENV, NULL, 0), 1);
	CHECK_INT(sysconf(_SC_UIO_MAXIOV), sysconf(_SC_IOV_MAX));
	errno = 0;
	CHECK_INT(confstr(12345, buf, sizeof buf), 0);
	CHECK_INT(errno, EINVAL);
	return check_done();
}
