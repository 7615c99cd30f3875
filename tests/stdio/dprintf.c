/* dprintf: formatted output straight to a descriptor (dprintf, vdprintf), and %m, the text of
   errno as it was when the call began, with width and precision as for %s. */
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "check.h"

static int v_dprintf(int fd, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int r = vdprintf(fd, format, ap);
	va_end(ap);
	return r;
}

int main(void)
{
	/* %m in the whole family. */
	static const struct { int error; const char *format; const char *want; } cases[] = {
		{ENOENT, "%m", "No such file or directory"},
		{EACCES, "[%.10m]", "[Permission]"},
		{EPERM, "<%25m>", "<  Operation not permitted>"},
		{EPERM, "<%-25m>", "<Operation not permitted  >"},
		{0, "%d %m %d", "1 error 0 2"},
		{EINVAL, "%%m", "%m"},
	};
	char got[128];
	for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		const char *want = cases[i].want;
		errno = cases[i].error;
		int n = strstr(cases[i].format, "%d") ? snprintf(got, sizeof got, cases[i].format, 1, 2)
		                                      : snprintf(got, sizeof got, cases[i].format);
		CHECK_STR(got, want);
		CHECK_INT(n, strlen(want));
		CHECK_INT(errno, cases[i].error);
	}

	/* dprintf writes to the descriptor and returns the length; a long text is whole. */
	int p[2];
	pipe(p);
	errno = ENOSPC;
	CHECK_INT(dprintf(p[1], "%d:%m", 7), 2 + (int)strlen(strerror(ENOSPC)));
	memset(got, 0, sizeof got);
	read(p[0], got, sizeof got - 1);
	CHECK(!strncmp(got, "7:", 2) && !strcmp(got + 2, strerror(ENOSPC)));
	static char big[10001];
	memset(big, 'q', 10000);
	CHECK_INT(v_dprintf(p[1], "%s!", big), 10001);
	static char back[10002];
	size_t total = 0;
	while (total < 10001) {
		ssize_t n = read(p[0], back + total, sizeof back - total);
		if (n <= 0)
			break;
		total += (size_t)n;
	}
	CHECK_INT(total, 10001);
	CHECK(back[0] == 'q' && back[9999] == 'q' && back[10000] == '!');

	/* A descriptor that fails: -1 with the kernel's errno. */
	close(p[0]);
	close(p[1]);
	errno = 0;
	CHECK_INT(dprintf(p[1], "x"), -1);
	CHECK_INT(errno, EBADF);
	return check_done();
}
