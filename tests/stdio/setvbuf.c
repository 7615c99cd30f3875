/* setvbuf.c: the buffering modes, seen from the read end of a pipe: what reaches the kernel
   after each write. The stream keeps its own buffer: one the caller offers stays untouched. */
#include <stdio.h>
#include <string.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>
#include "check.h"

static int from;

/* What has come through the pipe since the last look. */
static const char *arrived(void)
{
	static char buf[256];
	ssize_t n = read(from, buf, sizeof buf - 1);
	buf[n > 0 ? n : 0] = 0;
	return buf;
}

int main(void)
{
	int fds[2];
	CHECK_INT(pipe(fds), 0);
	from = fds[0];
	fcntl(from, F_SETFL, O_NONBLOCK);
	FILE *f = fdopen(fds[1], "w");

	/* Unbuffered: every byte at once. */
	CHECK_INT(setvbuf(f, NULL, _IONBF, 0), 0);
	fputc('a', f);
	CHECK_STR(arrived(), "a");
	fputs("bc", f);
	CHECK_STR(arrived(), "bc");

	/* Line buffered: up to and including a newline, the rest waits. */
	setlinebuf(f);
	fputs("de", f);
	CHECK_STR(arrived(), "");
	fputs("f\ng", f);
	CHECK(strncmp(arrived(), "def\n", 4) == 0);
	fflush(f);
	arrived();

	/* Fully buffered: nothing until a flush, newlines or not. */
	CHECK_INT(setvbuf(f, NULL, _IOFBF, 0), 0);
	fputs("h\ni\n", f);
	CHECK_STR(arrived(), "");
	fflush(f);
	CHECK_STR(arrived(), "h\ni\n");

	/* Changing the mode writes what is pending first. */
	fputs("jk", f);
	CHECK_STR(arrived(), "");
	CHECK_INT(setvbuf(f, NULL, _IOLBF, 0), 0);
	CHECK_STR(arrived(), "jk");

	/* setbuf with a buffer is full buffering, without that buffer; with null, none. */
	char offered[BUFSIZ];
	memset(offered, '#', sizeof offered);
	setbuf(f, offered);
	fputs("lm\n", f);
	CHECK_STR(arrived(), "");
	int untouched = 1;
	for (unsigned i = 0; i < sizeof offered; i++)
		untouched &= offered[i] == '#';
	CHECK(untouched);
	setbuf(f, NULL);
	CHECK_STR(arrived(), "lm\n");
	fputc('n', f);
	CHECK_STR(arrived(), "n");

	/* An unknown mode: refused, and the mode stays. */
	errno = 0;
	CHECK(setvbuf(f, NULL, 7, 0) != 0);
	CHECK_INT(errno, EINVAL);
	fputc('o', f);
	CHECK_STR(arrived(), "o");

	fclose(f);
	return check_done();
}
