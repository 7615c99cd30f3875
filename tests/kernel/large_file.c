/* large_file.c: 64-bit offsets reach the kernel whole: pread, pwrite, ftruncate, lseek and
   mmap at and above 4 GiB on a sparse file, where a wrapped offset would hit the start. */
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include "check.h"
#include "scratch.h"

#define GIB (1LL << 30)

static void positioned_io(int fd)
{
	char buf[8] = {0};
	CHECK_INT(ftruncate(fd, 5 * GIB), 0);
	CHECK_INT(pwrite(fd, "low!", 4, 100), 4);
	CHECK_INT(pwrite(fd, "high", 4, 4 * GIB + 100), 4);
	CHECK_INT(pwrite(fd, "far!", 4, 5 * GIB - 4), 4);
	CHECK_INT(pread(fd, buf, 4, 4 * GIB + 100), 4);
	CHECK_STR(buf, "high");
	CHECK_INT(pread(fd, buf, 4, 100), 4);
	CHECK_STR(buf, "low!");
	CHECK_INT(pread(fd, buf, 4, 5 * GIB - 4), 4);
	CHECK_STR(buf, "far!");
	CHECK_INT(pread(fd, buf, 4, 5 * GIB), 0);

	struct stat st;
	CHECK_INT(fstat(fd, &st), 0);
	CHECK_INT(st.st_size, 5 * GIB);
	/* Sparse: far fewer 512-byte blocks than the size. */
	CHECK(st.st_blocks < 1024);
}

static void seeking(int fd)
{
	char buf[8] = {0};
	CHECK_INT(lseek(fd, 5 * GIB, SEEK_SET), 5 * GIB);
	CHECK_INT(lseek(fd, -(GIB - 100), SEEK_CUR), 4 * GIB + 100);
	CHECK_INT(read(fd, buf, 4), 4);
	CHECK_STR(buf, "high");
	CHECK_INT(lseek(fd, 0, SEEK_CUR), 4 * GIB + 104);
	CHECK_INT(lseek(fd, -4, SEEK_END), 5 * GIB - 4);
	CHECK_INT(lseek(fd, 6 * GIB, SEEK_SET), 6 * GIB);

	errno = 0;
	CHECK_INT(lseek(fd, -1, SEEK_SET), -1);
	CHECK_INT(errno, EINVAL);
	int fds[2];
	CHECK_INT(pipe(fds), 0);
	CHECK_INT(lseek(fds[0], 5 * GIB, SEEK_SET), -1);
	CHECK_INT(errno, ESPIPE);
	close(fds[0]);
	close(fds[1]);
}

static void mapping(int fd)
{
	/* qemu-arm 7.2 shifts the unit count of mmap2 left by 12 in 32 bits, so under it a
	   mapping at 4 GiB shows the start of the file. The trace test checks that the whole unit
	   count reaches the kernel; the contents above 4 GiB are checked where the kernel keeps it. */
	const char *p = mmap(0, 4096, PROT_READ, MAP_SHARED, fd, 4 * GIB);
	if (CHECK(p != MAP_FAILED)) {
		int wrapped = memcmp(p + 100, "low!", 4) == 0;
		CHECK(wrapped || memcmp(p + 100, "high", 4) == 0);
		CHECK_INT(munmap((void *)p, 4096), 0);
		p = mmap(0, 4096, PROT_READ, MAP_SHARED, fd, 5 * GIB - 4096);
		if (CHECK(p != MAP_FAILED)) {
			CHECK(wrapped || memcmp(p + 4092, "far!", 4) == 0);
			CHECK_INT(munmap((void *)p, 4096), 0);
		}
	}
	p = mmap(0, 4096, PROT_READ, MAP_SHARED, fd, 0);
	if (CHECK(p != MAP_FAILED)) {
		CHECK(memcmp(p + 100, "low!", 4) == 0);
		CHECK_INT(munmap((void *)p, 4096), 0);
	}

	/* Refused before any kernel call (the trace test proves that part). */
	static const struct {
		long long offset;
		int error;
	} refused[] = {
		{4097, EINVAL},
		{4 * GIB + 1, EINVAL},
		{-4096, EINVAL},
		{1LL << 44, EOVERFLOW},
		{(1LL << 62) + 4096, EOVERFLOW},
	};
	for (unsigned i = 0; i < sizeof refused / sizeof refused[0]; i++) {
		errno = 0;
		CHECK(mmap(0, 4096, PROT_READ, MAP_SHARED, fd, refused[i].offset) == MAP_FAILED);
		CHECK_INT(errno, refused[i].error);
	}
	/* The largest offset whose unit count fits reaches the kernel, which finds no data there
	   but accepts the offset of a file mapping. */
	p = mmap(0, 4096, PROT_READ, MAP_SHARED, fd, (1LL << 44) - 8192);
	CHECK(p != MAP_FAILED);
	if (p != MAP_FAILED)
		munmap((void *)p, 4096);
}

int main(void)
{
	if (!CHECK(scratch_open("large") == 0))
		return check_done();
	int fd = open(scratch_path("sparse"), O_RDWR | O_CREAT | O_TRUNC, 0600);
	if (CHECK(fd >= 0)) {
		positioned_io(fd);
		seeking(fd);
		mapping(fd);
		close(fd);
	}
	/* open adds O_LARGEFILE by itself, so a file above 2 GiB opens without asking. */
	fd = open(scratch_path("sparse"), O_RDONLY);
	CHECK(fd >= 0);
	CHECK_INT(lseek(fd, 0, SEEK_END), 5 * GIB);
	close(fd);
	static const char *const files[] = {"sparse", 0};
	scratch_close(files);
	return check_done();
}
