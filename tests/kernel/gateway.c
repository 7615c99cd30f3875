/* gateway.c: the error mapping of the kernel entries and the entries whose results differ
   from a plain kernel call: nice, sched_getaffinity, faccessat, the two fdatasync entries. */
#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <string.h>
#include "check.h"
#include "scratch.h"

static void error_mapping(void)
{
	char c;
	errno = 0;
	CHECK_INT(read(1000, &c, 1), -1);
	CHECK_INT(errno, EBADF);
	/* A successful call leaves errno as it was. */
	CHECK(getpid() > 0);
	CHECK_INT(errno, EBADF);
	CHECK_INT(close(1000), -1);
	CHECK_INT(errno, EBADF);
	CHECK_INT(kill(getpid(), 1000), -1);
	CHECK_INT(errno, EINVAL);

	/* Addresses at and above 2 GiB are negative as signed numbers but are results, not
	   errors. Where the kernel keeps that part of the address space for itself, the mapping
	   fails properly instead. */
	static const unsigned long high[] = {0x80000000ul, 0xa0000000ul, 0xbefff000ul};
	for (unsigned i = 0; i < sizeof high / sizeof high[0]; i++) {
		errno = 0;
		void *p = mmap((void *)high[i], 4096, PROT_READ | PROT_WRITE,
		               MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
		if (p == MAP_FAILED) {
			CHECK(errno == ENOMEM || errno == EEXIST);
			continue;
		}
		CHECK_INT((unsigned long)p, high[i]);
		CHECK_INT(errno, 0);
		*(volatile char *)p = 1;
		CHECK_INT(munmap(p, 4096), 0);
	}
}

static void nice_and_affinity(void)
{
	/* The ARM kernel answers 0; qemu-user emulates the call and answers with the new nice
	   value. Either way the entry passes the answer on and the value has moved. */
	int before = getpriority(PRIO_PROCESS, 0);
	int r = nice(1);
	CHECK(r == 0 || r == before + 1);
	CHECK_INT(getpriority(PRIO_PROCESS, 0), before + 1);

	/* sched_getaffinity answers 0, not the kernel's byte count, and clears the bytes of the
	   mask the kernel leaves alone: no processor beyond the machine's is set. */
	cpu_set_t mask;
	memset(&mask, 0xff, sizeof mask);
	CHECK_INT(sched_getaffinity(0, sizeof mask, &mask), 0);
	int cpus = 0;
	for (int i = 0; i < (int)sizeof mask * 8; i++)
		cpus += CPU_ISSET(i, &mask);
	CHECK(cpus > 0 && cpus <= 64);
	CHECK_INT(CPU_COUNT(&mask), cpus);
	CHECK(!CPU_ISSET(8 * (int)sizeof mask - 1, &mask));
	CHECK_INT(sched_getaffinity(0, 0, &mask), -1);
	CHECK_INT(errno, EINVAL);
}

static void access_with_flags(void)
{
	static const struct {
		const char *file;
		int mode, result, error;
	} cases[] = {
		{"present", F_OK, 0, 0},
		{"present", R_OK | W_OK, 0, 0},
		{"absent", F_OK, -1, ENOENT},
		{"absent", R_OK, -1, ENOENT},
	};
	static const int flags[] = {0, AT_EACCESS, AT_SYMLINK_NOFOLLOW};
	int fd = open(scratch_path("present"), O_WRONLY | O_CREAT, 0600);
	CHECK(fd >= 0);
	close(fd);
	for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++)
		for (unsigned f = 0; f < sizeof flags / sizeof flags[0]; f++) {
			errno = 0;
			CHECK_INT(faccessat(AT_FDCWD, scratch_path(cases[i].file), cases[i].mode, flags[f]),
			          cases[i].result);
			CHECK_INT(errno, cases[i].error);
		}
}

static void both_fdatasync_entries(void)
{
	int fd = open(scratch_path("present"), O_WRONLY);
	int fds[2];
	CHECK(fd >= 0);
	CHECK_INT(pipe(fds), 0);
	CHECK_INT(write(fd, "data", 4), 4);
	CHECK_INT(fdatasync(fd), 0);
	CHECK_INT(fdatasync2(fd), 0);
	CHECK(fdatasync != fdatasync2);

	int bad[] = {1000, fds[0]};
	for (unsigned i = 0; i < 2; i++) {
		errno = 0;
		int r1 = fdatasync(bad[i]), e1 = errno;
		errno = 0;
		int r2 = fdatasync2(bad[i]), e2 = errno;
		CHECK_INT(r1, -1);
		CHECK_INT(r2, r1);
		CHECK(e1 != 0);
		CHECK_INT(e2, e1);
	}
	close(fd);
	close(fds[0]);
	close(fds[1]);
}

int main(void)
{
	if (!CHECK(scratch_open("gateway") == 0))
		return check_done();
	error_mapping();
	nice_and_affinity();
	access_with_flags();
	both_fdatasync_entries();
	static const char *const files[] = {"present", 0};
	scratch_close(files);
	return check_done();
}
