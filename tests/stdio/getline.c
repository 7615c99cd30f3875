/* getline.c: getline and getdelim over long lines, embedded zero bytes, a last line without
   its newline, the end of input, and a read error. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>
#include "check.h"
#include "../kernel/scratch.h"

static FILE *file_with(const char *name, const char *text, size_t length)
{
	const char *path = scratch_path(name);
	int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	write(fd, text, length);
	close(fd);
	return fopen(path, "r");
}

int main(void)
{
	if (scratch_open("getline") != 0) {
		check_put("cannot make the scratch directory\n");
		return 1;
	}
	/* A line of 40000 bytes, far past the stream's buffer and the first allocation. */
	enum { LONG_LINE = 40000 };
	char *text = malloc(LONG_LINE + 64);
	memset(text, 'x', LONG_LINE);
	text[LONG_LINE - 1] = '\n';
	static const char tail[] = "a\0b\n\nlast";
	memcpy(text + LONG_LINE, tail, sizeof tail - 1);
	FILE *f = file_with("lines", text, LONG_LINE + sizeof tail - 1);
	CHECK(f != NULL);

	char *line = NULL;
	size_t size = 0;
	static const struct {
		ssize_t length;
		const char *start; /* the first bytes of the line */
	} want[] = {{LONG_LINE, "xxxx"}, {4, "a\0b\n"}, {1, "\n"}, {4, "last"}};
	for (int i = 0; i < 4; i++) {
		ssize_t n = getline(&line, &size, f);
		CHECK_INT(n, want[i].length);
		if (n < 0)
			break;
		CHECK(size > (size_t)n);
		CHECK(memcmp(line, want[i].start, n < 4 ? (size_t)n : 4) == 0);
		CHECK_INT(line[n], 0);
	}
	CHECK(memcmp(line, "last", 5) == 0);
	/* The end: -1 without an error, and again -1 when asked once more. */
	CHECK_INT(getline(&line, &size, f), -1);
	CHECK(feof(f) && !ferror(f));
	CHECK_INT(getline(&line, &size, f), -1);
	fclose(f);

	/* getdelim with another delimiter; a buffer the caller made is grown, not replaced blindly. */
	f = file_with("records", "one:two::three", 14);
	char *own = malloc(2);
	size_t own_size = 2;
	static const char *const records[] = {"one:", "two:", ":", "three"};
	for (int i = 0; i < 4; i++) {
		ssize_t n = getdelim(&own, &own_size, ':', f);
		CHECK_INT(n, strlen(records[i]));
		CHECK_STR(own, records[i]);
	}
	CHECK_INT(getdelim(&own, &own_size, ':', f), -1);
	fclose(f);
	free(own);

	/* An empty file; a null line pointer with a non-zero size is taken as no buffer. */
	f = file_with("empty", "", 0);
	char *none = NULL;
	size_t bogus = 1000;
	CHECK_INT(getline(&none, &bogus, f), -1);
	CHECK(feof(f));
	fclose(f);
	free(none);

	errno = 0;
	CHECK_INT(getline(NULL, &size, stdin), -1);
	CHECK_INT(errno, EINVAL);
	errno = 0;
	CHECK_INT(getdelim(&line, NULL, '\n', stdin), -1);
	CHECK_INT(errno, EINVAL);

	/* A stream that cannot be read (opened for writing only): -1 and the error indicator. */
	f = fopen(scratch_path("lines"), "a");
	CHECK_INT(getline(&line, &size, f), -1);
	CHECK(ferror(f));
	fclose(f);

	/* A read error after part of a line: a terminal's master reads the slave's last bytes,
	   then fails with EIO once the slave is closed. The part read is not a line. */
	int master = posix_openpt(O_RDWR | O_NOCTTY);
	if (master < 0) {
		check_put("SKIP: no pseudo-terminal master at /dev/ptmx for the read error\n");
	} else {
		grantpt(master);
		unlockpt(master);
		int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
		CHECK(slave >= 0);
		CHECK_INT(write(slave, "part", 4), 4);
		close(slave);
		f = fdopen(master, "r");
		CHECK_INT(getline(&line, &size, f), -1);
		CHECK(ferror(f));
		fclose(f);
	}

	free(line);
	free(text);
	static const char *const files[] = {"lines", "records", "empty", NULL};
	scratch_close(files);
	return check_done();
}
