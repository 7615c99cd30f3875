/* getentropy: up to 256 random bytes from the kernel, EIO beyond, errno untouched on success. */
#include <unistd.h>
#include <string.h>
#include <errno.h>
#include "check.h"

int main(void)
{
	unsigned char a[257], b[256];
	memset(a, 0, sizeof a);
	memset(b, 0, sizeof b);
	errno = 77;
	CHECK_INT(getentropy(a, 256), 0);
	CHECK_INT(errno, 77);
	CHECK_INT(getentropy(b, 256), 0);
	CHECK(memcmp(a, b, 256) != 0);
	CHECK_INT(a[256], 0);
	CHECK_INT(getentropy(b, 0), 0);
	errno = 0;
	CHECK_INT(getentropy(a, 257), -1);
	CHECK_INT(errno, EIO);
	errno = 0;
	CHECK_INT(getentropy((void *)16, 8), -1);
	CHECK_INT(errno, EFAULT);
	return check_done();
}
