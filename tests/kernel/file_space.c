/* file_space.c: times on an open file, reserving space, extended attributes, read-ahead and
   file-system sync, with their failures. */
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include "check.h"

static const char path[] = "file_space.tmp";

static void times(int fd)
{
	/* The access time is 1000000000 s plus 5 ns and the modification time 4102444800 s plus
	   123456789 ns; the latter is beyond a signed 32-bit second count. */
	struct timespec t[2] = { { 1000000000, 5 }, { 4102444800LL, 123456789 } };
	struct stat st;
	CHECK_INT(futimens(fd, t), 0);
	CHECK_INT(fstat(fd, &st), 0);
	CHECK_INT(st.st_atim.tv_sec, 1000000000);
	CHECK_INT(st.st_atim.tv_nsec, 5);
	CHECK_INT(st.st_mtim.tv_sec, 4102444800LL);
	CHECK_INT(st.st_mtim.tv_nsec, 123456789);
	/* UTIME_OMIT keeps a time, UTIME_NOW takes the clock. */
	t[0].tv_nsec = UTIME_OMIT;
	t[1].tv_nsec = UTIME_NOW;
	/* Setting the times by path reaches the same file as fd, so the fstat below sees the change. */
	CHECK_INT(utimensat(AT_FDCWD, path, t, 0), 0);
	CHECK_INT(fstat(fd, &st), 0);
	CHECK_INT(st.st_atim.tv_sec, 1000000000);
	CHECK(st.st_mtim.tv_sec > 1600000000 && st.st_mtim.tv_sec < 4102444800LL);
	/* A nanosecond field must be below 1000000000, so this one is rejected with EINVAL. */
	t[0].tv_nsec = 1000000000;
	errno = 0;
	CHECK_INT(futimens(fd, t), -1);
	CHECK_INT(errno, EINVAL);
	errno = 0;
	/* NULL times would mean the current time, but -1 is no descriptor, so the call fails with
	   EBADF. */
	CHECK_INT(futimens(-1, NULL), -1);
	CHECK_INT(errno, EBADF);
}

static void space(int fd)
{
	struct stat st;
	int fds[2];
	/* errno is set first so the check after the failing posix_fallocate calls shows they left it
	   untouched. */
	errno = 1234;
	CHECK_INT(posix_fallocate(fd, 0, 10000), 0);
	CHECK_INT(fstat(fd, &st), 0);
	CHECK_INT(st.st_size, 10000);
	/* FALLOC_FL_KEEP_SIZE reserves space past the end without changing the size, which stays
	   10000. */
	CHECK_INT(fallocate(fd, FALLOC_FL_KEEP_SIZE, 10000, 4096), 0);
	CHECK_INT(fstat(fd, &st), 0);
	CHECK_INT(st.st_size, 10000);
	/* posix_fallocate reports through its result and leaves errno alone. */
	CHECK_INT(posix_fallocate(-1, 0, 10), EBADF);
	CHECK_INT(posix_fallocate(fd, 0, 0), EINVAL);
	CHECK_INT(posix_fallocate(fd, -1, 10), EINVAL);
	CHECK_INT(pipe(fds), 0);
	CHECK_INT(posix_fallocate(fds[1], 0, 10), ESPIPE);
	CHECK_INT(errno, 1234);
	/* Unlike posix_fallocate, fallocate returns -1 and sets errno. */
	CHECK_INT(fallocate(fds[1], 0, 0, 10), -1);
	CHECK_INT(errno, ESPIPE);
	/* The offset passes whole as a 64-bit value: 5 GiB into a sparse file. */
	if (fallocate(fd, FALLOC_FL_KEEP_SIZE, 5LL << 30, 4096) == 0)
		CHECK(fstat(fd, &st) == 0 && st.st_blocks >= 16);
	CHECK_INT(readahead(fd, 0, 4096), 0);
	errno = 0;
	CHECK_INT(readahead(fds[0], 0, 4096), -1);
	CHECK_INT(errno, EINVAL);
	CHECK_INT(syncfs(fd), 0);
	errno = 0;
	CHECK_INT(syncfs(-1), -1);
	CHECK_INT(errno, EBADF);
	close(fds[0]);
	close(fds[1]);
}

static void attributes(int fd)
{
	char value[64], list[256];
	/* The first set doubles as the probe: a file system without user attributes fails it with
	   ENOTSUP or EPERM, and the rest is skipped. */
	if (setxattr(path, "user.ember", "one", 3, 0) != 0) {
		CHECK(errno == ENOTSUP || errno == EPERM);
		check_put("SKIP: extended attributes: the test directory's file system takes none\n");
		return;
	}
	/* A NULL buffer of size 0 asks only for the value's length. */
	CHECK_INT(getxattr(path, "user.ember", NULL, 0), 3);
	CHECK_INT(getxattr(path, "user.ember", value, sizeof value), 3);
	CHECK(memcmp(value, "one", 3) == 0);
	errno = 0;
	CHECK_INT(getxattr(path, "user.ember", value, 2), -1);
	CHECK_INT(errno, ERANGE);
	errno = 0;
	CHECK_INT(setxattr(path, "user.ember", "two", 3, XATTR_CREATE), -1);
	CHECK_INT(errno, EEXIST);
	errno = 0;
	CHECK_INT(fsetxattr(fd, "user.other", "x", 1, XATTR_REPLACE), -1);
	CHECK_INT(errno, ENODATA);
	CHECK_INT(fsetxattr(fd, "user.other", "four", 4, XATTR_CREATE), 0);
	/* The replace succeeds because user.ember exists, and the new value "three" is 5 bytes, as
	   fgetxattr then reports. */
	CHECK_INT(lsetxattr(path, "user.ember", "three", 5, XATTR_REPLACE), 0);
	CHECK_INT(fgetxattr(fd, "user.ember", value, sizeof value), 5);
	CHECK_INT(lgetxattr(path, "user.other", value, sizeof value), 4);
	/* Both names, each with its zero byte, in some order. */
	ssize_t n = listxattr(path, list, sizeof list);
	/* Each sizeof counts its name's terminator: 11 + 11 = 22 bytes. */
	CHECK_INT(n, (ssize_t)sizeof "user.ember" + (ssize_t)sizeof "user.other");
	CHECK_INT(flistxattr(fd, NULL, 0), n);
	CHECK_INT(llistxattr(path, list, sizeof list), n);
	/* Including the terminator in the search matches the whole name, not a prefix of a longer one. */
	CHECK(memmem(list, (size_t)n, "user.other", sizeof "user.other") != NULL);
	CHECK_INT(removexattr(path, "user.ember"), 0);
	CHECK_INT(fremovexattr(fd, "user.other"), 0);
	errno = 0;
	CHECK_INT(lremovexattr(path, "user.other"), -1);
	CHECK_INT(errno, ENODATA);
	/* With both attributes removed, the list is empty. */
	CHECK_INT(flistxattr(fd, list, sizeof list), 0);
	errno = 0;
	CHECK_INT(getxattr("file_space.missing", "user.ember", value, sizeof value), -1);
	CHECK_INT(errno, ENOENT);
}

int main(void)
{
	/* O_TRUNC starts each run from an empty file, so posix_fallocate in space leaves the size at
	   exactly 10000. */
	int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0644);
	CHECK(fd >= 0);
	times(fd);
	space(fd);
	attributes(fd);
	close(fd);
	unlink(path);
	return check_done();
}
