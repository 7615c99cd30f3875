/* syscall.c: syscall() by the numbers of sys/syscall.h: its results, the gateway's error
   mapping, and six arguments in their places. */
#include <sys/syscall.h>
#include <unistd.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/mman.h>
#include "check.h"
#include "scratch.h"

_Static_assert(SYS_getpid == 20 && __NR_getpid == 20, "getpid is call 20 on ARM EABI");
_Static_assert(SYS_exit == 1 && SYS_openat == 322 && SYS_mmap2 == 192, "numbers of ARM EABI");
_Static_assert(SYS_rt_sigtimedwait_time64 == 421 && SYS_prlimit64 == 369, "the time64 calls");
_Static_assert(__ARM_NR_set_tls == 0xf0005, "the ARM private calls");

int main(void)
{
	if (scratch_open("syscall") != 0) {
		check_put("cannot make the scratch directory\n");
		return 1;
	}
	CHECK_INT(syscall(SYS_getpid), getpid());
	CHECK_INT(syscall(SYS_getppid), getppid());

	/* Errors: -1 with the kernel's number in errno; a success leaves errno alone. */
	static const struct {
		long number, a, b;
		int error;
	} fails[] = {
		{SYS_close, -1, 0, EBADF},
		{SYS_dup2, 0, -5, EBADF},
		{SYS_kill, 0, 1000, EINVAL},
		{9999, 0, 0, ENOSYS},
	};
	for (unsigned i = 0; i < sizeof fails / sizeof fails[0]; i++) {
		errno = 0;
		CHECK_INT(syscall(fails[i].number, fails[i].a, fails[i].b), -1);
		CHECK_INT(errno, fails[i].error);
	}
	errno = 77;
	CHECK(syscall(SYS_getuid) >= 0);
	CHECK_INT(errno, 77);

	/* Six arguments: mmap2 of a file's second page (descriptor fifth, page offset sixth), with
	   the protection and flags third and fourth; the bytes seen are that page's. */
	long page = sysconf(_SC_PAGESIZE);
	int fd = syscall(SYS_openat, AT_FDCWD, scratch_path("pages"), O_RDWR | O_CREAT | O_TRUNC, 0600);
	CHECK(fd >= 0);
	char block[256];
	for (int p = 0; p < 2; p++) {
		memset(block, 'A' + p, sizeof block);
		for (long done = 0; done < page; done += sizeof block)
			write(fd, block, sizeof block);
	}
	unsigned char *map = (unsigned char *)syscall(SYS_mmap2, 0, page, PROT_READ, MAP_SHARED, fd, 1);
	CHECK(map != MAP_FAILED);
	if (map != MAP_FAILED) {
		CHECK_INT(map[0], 'B');
		CHECK_INT(map[page - 1], 'B');
		CHECK_INT(syscall(SYS_munmap, map, page), 0);
	}
	errno = 0;
	CHECK_INT(syscall(SYS_mmap2, 0, page, PROT_READ, MAP_SHARED, -1, 0), -1);
	CHECK_INT(errno, EBADF);
	close(fd);
	static const char *const files[] = {"pages", NULL};
	scratch_close(files);
	return check_done();
}
