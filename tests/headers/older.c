/* Headers that programs written for other systems include: alloca through stdlib.h, memory.h
   for the memory functions, ar.h's archive layout, and ioctl declared by sys/mount.h. */
#pragma GCC diagnostic error "-Wimplicit-function-declaration"
#include <stdlib.h>
#include <memory.h>
#include <ar.h>
#include <sys/mount.h>
#include <errno.h>
#include "check.h"

static int depth_sum(int n)
{
	/* Each level's buffer lives until its function returns. */
	char *buf = alloca(n + 1);
	memset(buf, 'a' + n % 26, n + 1);
	int below = n ? depth_sum(n - 1) : 0;
	int same = 1;
	for (int i = 0; i <= n; i++)
		same &= buf[i] == 'a' + n % 26;
	return below + same;
}

int main(void)
{
	CHECK_INT(depth_sum(100), 101);
	char *p = alloca(64 * 1024);
	memset(p, 0x5a, 64 * 1024);
	CHECK_INT(p[0] + p[64 * 1024 - 1], 2 * 0x5a);

	CHECK_INT(sizeof(struct ar_hdr), 60);
	CHECK_INT(SARMAG, 8);
	CHECK(memcmp(ARMAG, "!<arch>\n", SARMAG) == 0);
	CHECK(memcmp(ARFMAG, "`\n", 2) == 0);
	struct ar_hdr h;
	CHECK_INT((char *)&h.ar_fmag - (char *)&h, 58);
	CHECK_INT((char *)&h.ar_size - (char *)&h, 48);

	errno = 0;
	CHECK_INT(ioctl(-1, BLKGETSIZE, 0), -1);
	CHECK_INT(errno, EBADF);
	return check_done();
}
