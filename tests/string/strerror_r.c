/* strerror_r.c: the POSIX form: the text cut to the buffer, ERANGE when cut, EINVAL for a
   number without a text, and errno left alone. */
#include <string.h>
#include <errno.h>
#include "check.h"

int main(void)
{
	const char *full = strerror(ENOENT);
	size_t length = strlen(full);
	char buf[128];

	errno = 99;
	CHECK_INT(strerror_r(ENOENT, buf, sizeof buf), 0);
	CHECK_STR(buf, full);
	/* Exactly fits; one byte short; one byte; none at all (the buffer is not touched). */
	CHECK_INT(strerror_r(ENOENT, buf, length + 1), 0);
	CHECK_STR(buf, full);
	memset(buf, '#', sizeof buf);
	CHECK_INT(strerror_r(ENOENT, buf, length), ERANGE);
	CHECK_INT(strlen(buf), length - 1);
	CHECK(strncmp(buf, full, length - 1) == 0);
	CHECK_INT(buf[length], '#');
	memset(buf, '#', sizeof buf);
	CHECK_INT(strerror_r(ENOENT, buf, 1), ERANGE);
	CHECK_INT(buf[0], 0);
	CHECK_INT(buf[1], '#');
	buf[0] = '#';
	CHECK_INT(strerror_r(ENOENT, buf, 0), ERANGE);
	CHECK_INT(buf[0], '#');

	/* Unknown numbers: a text that names them, and EINVAL. */
	static const struct {
		int number;
		const char *text;
	} unknown[] = {{4000, "error 4000"}, {-1, "error 4294967295"}};
	for (int i = 0; i < 2; i++) {
		CHECK_INT(strerror_r(unknown[i].number, buf, sizeof buf), EINVAL);
		CHECK_STR(buf, unknown[i].text);
		CHECK_STR(buf, strerror(unknown[i].number));
	}
	CHECK_INT(errno, 99);
	return check_done();
}
