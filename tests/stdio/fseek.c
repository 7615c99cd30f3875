/* fseek.c: fseek and ftell over the 64-bit positions: the positions they give and take, and
   EOVERFLOW past LONG_MAX on a sparse file, where fseek leaves the position where it was. */
#include <stdio.h>
#include <errno.h>
#include <limits.h>
#include <fcntl.h>
#include <unistd.h>
#include "check.h"
#include "../kernel/scratch.h"

int main(void)
{
	if (scratch_open("fseek") != 0) {
		check_put("cannot make the scratch directory\n");
		return 1;
	}
	const char *path = scratch_path("file");
	FILE *f = fopen(path, "w+");
	CHECK(f != NULL);
	CHECK(fputs("0123456789", f) >= 0);
	CHECK_INT(ftell(f), 10);
	CHECK_INT(fseek(f, 3, SEEK_SET), 0);
	CHECK_INT(fgetc(f), '3');
	CHECK_INT(ftell(f), 4);
	CHECK_INT(fseek(f, 2, SEEK_CUR), 0);
	CHECK_INT(fgetc(f), '6');
	CHECK_INT(fseek(f, -1, SEEK_END), 0);
	CHECK_INT(fgetc(f), '9');
	CHECK_INT(fseek(f, -20, SEEK_CUR), -1);
	CHECK_INT(errno, EINVAL);

	/* A sparse file whose end lies past LONG_MAX. */
	int fd = open(scratch_path("sparse"), O_RDWR | O_CREAT | O_TRUNC, 0600);
	off_t big = (off_t)LONG_MAX + 100;
	if (ftruncate(fd, big) != 0) {
		check_put("SKIP: the scratch file system holds no file past 2 GiB\n");
	} else {
		FILE *s = fdopen(fd, "r");
		CHECK_INT(fseek(s, LONG_MAX - 5, SEEK_SET), 0);
		CHECK_INT(ftell(s), LONG_MAX - 5);
		CHECK_INT(fgetc(s), 0);
		CHECK_INT(ftell(s), LONG_MAX - 4);
		/* Past LONG_MAX from any starting point: EOVERFLOW, and the position is unchanged. */
		static const struct {
			long offset;
			int whence;
		} past[] = {{0, SEEK_END}, {-99, SEEK_END}, {10, SEEK_CUR}};
		for (int i = 0; i < 3; i++) {
			errno = 0;
			CHECK_INT(fseek(s, past[i].offset, past[i].whence), -1);
			CHECK_INT(errno, EOVERFLOW);
			CHECK_INT(ftello(s), LONG_MAX - 4);
		}
		/* Exactly LONG_MAX still fits. */
		CHECK_INT(fseek(s, -100, SEEK_END), 0);
		CHECK_INT(ftell(s), LONG_MAX);
		/* Moved there with fseeko, ftell cannot say where it is. */
		CHECK_INT(fseeko(s, big, SEEK_SET), 0);
		errno = 0;
		CHECK_INT(ftell(s), -1);
		CHECK_INT(errno, EOVERFLOW);
		CHECK(ftello(s) == big);
		fclose(s);
	}
	fclose(f);
	static const char *const files[] = {"file", "sparse", NULL};
	scratch_close(files);
	return check_done();
}
