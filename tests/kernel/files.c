/* files.c: open and creat, getcwd, statfs and fstatfs, umount and the block-device requests. */
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/statfs.h>
#include "check.h"
#include "scratch.h"

static void opening(void)
{
	const char *path = scratch_path("file");
	int fd = open(path, O_RDWR | O_CREAT | O_EXCL, 0640);
	CHECK(fd >= 0);
	CHECK_INT(write(fd, "0123456789", 10), 10);
	close(fd);
	errno = 0;
	CHECK_INT(open(path, O_RDWR | O_CREAT | O_EXCL, 0640), -1);
	CHECK_INT(errno, EEXIST);

	fd = open(path, O_RDONLY);
	CHECK_INT(fcntl(fd, F_GETFL) & O_ACCMODE, O_RDONLY);
	close(fd);

	/* creat: write only, created, truncated. */
	fd = creat(path, 0600);
	CHECK(fd >= 0);
	CHECK_INT(fcntl(fd, F_GETFL) & O_ACCMODE, O_WRONLY);
	CHECK_INT(lseek(fd, 0, SEEK_END), 0);
	char c;
	errno = 0;
	CHECK_INT(read(fd, &c, 1), -1);
	CHECK_INT(errno, EBADF);
	close(fd);
	fd = creat(scratch_path("new"), 0600);
	CHECK(fd >= 0);
	close(fd);
	CHECK_INT(access(scratch_path("new"), F_OK), 0);

	errno = 0;
	CHECK_INT(open(scratch_path("absent"), O_RDONLY), -1);
	CHECK_INT(errno, ENOENT);
	fd = openat(AT_FDCWD, path, O_RDONLY | O_CLOEXEC);
	CHECK(fd >= 0);
	CHECK_INT(fcntl(fd, F_GETFD), FD_CLOEXEC);
	close(fd);
}

static void working_directory(void)
{
	char buf[256];
	CHECK_INT(chdir(scratch_dir), 0);
	CHECK(getcwd(buf, sizeof buf) == buf);
	CHECK_STR(buf, scratch_dir);

	size_t n = strlen(scratch_dir);
	CHECK(getcwd(buf, n + 1) == buf);
	errno = 0;
	memset(buf, 'x', sizeof buf);
	CHECK(getcwd(buf, n) == 0);
	CHECK_INT(errno, ERANGE);
	/* No room at all is a wrong argument, not too small a buffer; nothing is written. */
	errno = 0;
	memset(buf, 'x', sizeof buf);
	CHECK(getcwd(buf, 0) == 0);
	CHECK_INT(errno, EINVAL);
	CHECK_INT(buf[0], 'x');
	/* A null buffer asks for an allocated one: of the path's length for size 0, else of size
	   bytes, which must hold the path and its terminator. */
	char *p = getcwd(NULL, 0);
	CHECK_STR(p, scratch_dir);
	free(p);
	p = getcwd(NULL, n + 1);
	CHECK_STR(p, scratch_dir);
	free(p);
	p = getcwd(NULL, sizeof buf);
	CHECK_STR(p, scratch_dir);
	free(p);
	errno = 0;
	CHECK(getcwd(NULL, n) == NULL);
	CHECK_INT(errno, ERANGE);
	CHECK_INT(chdir("/"), 0);
	CHECK(getcwd(buf, sizeof buf) == buf);
	CHECK_STR(buf, "/");
}

static void file_systems(void)
{
	struct statfs a, b;
	memset(&a, 0, sizeof a);
	memset(&b, 0xff, sizeof b);
	CHECK_INT(statfs(scratch_dir, &a), 0);
	int fd = open(scratch_dir, O_RDONLY | O_DIRECTORY);
	CHECK_INT(fstatfs(fd, &b), 0);
	close(fd);
	CHECK(a.f_bsize > 0);
	CHECK(a.f_blocks > 0 && a.f_bfree <= a.f_blocks && a.f_bavail <= a.f_blocks);
	CHECK_INT(a.f_type, b.f_type);
	CHECK_INT(a.f_bsize, b.f_bsize);
	CHECK_INT(a.f_blocks, b.f_blocks);
	CHECK_INT(a.f_files, b.f_files);
	CHECK_INT(a.f_namelen, b.f_namelen);
	CHECK(a.f_namelen >= 14);
	CHECK(a.f_fsid.__val[0] == b.f_fsid.__val[0] && a.f_fsid.__val[1] == b.f_fsid.__val[1]);
	errno = 0;
	CHECK_INT(statfs(scratch_path("absent"), &a), -1);
	CHECK_INT(errno, ENOENT);
	CHECK_INT(fstatfs(-1, &a), -1);
	CHECK_INT(errno, EBADF);

	/* umount is umount2 without flags: a directory that is no mount point is refused. */
	errno = 0;
	CHECK_INT(umount(scratch_dir), -1);
	CHECK(errno == EINVAL || errno == EPERM);
	errno = 0;
	CHECK_INT(umount(scratch_path("absent")), -1);
	CHECK(errno == ENOENT || errno == EPERM);
}

/* The block-device requests of <sys/mount.h>: the kernel's numbers, which a loop device
   answers where the machine has one, and which a regular file refuses. */
static void block_requests(void)
{
	static const struct {
		unsigned long request, kernel;
	} numbers[] = {
		{BLKROSET, _IO(0x12, 93)},     {BLKROGET, _IO(0x12, 94)},
		{BLKRRPART, _IO(0x12, 95)},    {BLKGETSIZE, _IO(0x12, 96)},
		{BLKFLSBUF, _IO(0x12, 97)},    {BLKRASET, _IO(0x12, 98)},
		{BLKRAGET, _IO(0x12, 99)},     {BLKFRASET, _IO(0x12, 100)},
		{BLKFRAGET, _IO(0x12, 101)},   {BLKSECTSET, _IO(0x12, 102)},
		{BLKSECTGET, _IO(0x12, 103)},  {BLKSSZGET, _IO(0x12, 104)},
		{BLKBSZGET, _IOR(0x12, 112, size_t)}, {BLKBSZSET, _IOW(0x12, 113, size_t)},
		{BLKGETSIZE64, _IOR(0x12, 114, size_t)},
	};
	for (unsigned i = 0; i < sizeof numbers / sizeof numbers[0]; i++)
		CHECK_INT(numbers[i].request, numbers[i].kernel);

	unsigned long long bytes = 1;
	int fd = open(scratch_path("file"), O_RDONLY);
	errno = 0;
	CHECK_INT(ioctl(fd, BLKGETSIZE64, &bytes), -1);
	CHECK_INT(errno, ENOTTY);
	close(fd);

	fd = open("/dev/loop0", O_RDONLY);
	if (fd < 0)
		return;
	int sector = 0, readonly = -1;
	unsigned long sectors = 1;
	CHECK_INT(ioctl(fd, BLKGETSIZE64, &bytes), 0);
	CHECK_INT(ioctl(fd, BLKGETSIZE, &sectors), 0);
	CHECK_INT(bytes, (unsigned long long)sectors * 512);
	CHECK_INT(ioctl(fd, BLKSSZGET, &sector), 0);
	CHECK(sector >= 512 && (sector & (sector - 1)) == 0);
	CHECK_INT(ioctl(fd, BLKROGET, &readonly), 0);
	CHECK(readonly == 0 || readonly == 1);
	close(fd);
}

int main(void)
{
	if (!CHECK(scratch_open("files") == 0))
		return check_done();
	opening();
	working_directory();
	file_systems();
	block_requests();
	static const char *const files[] = {"file", "new", 0};
	scratch_close(files);
	return check_done();
}
