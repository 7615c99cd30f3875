/* getline_nomem: getline and getdelim take nothing from the stream when growing the caller's
   buffer fails: after memory is back, the next call returns the whole line. */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "check.h"
#include "exhaust.h"

int main(void)
{
	static char long_line[301];
	memset(long_line, 'y', 299);
	long_line[299] = '\n';
	long_line[300] = 0;

	int p[2];
	pipe(p);
	write(p[1], "line one\n", 9);
	write(p[1], long_line, 300);
	write(p[1], "rest;", 5);
	close(p[1]);
	FILE *f = fdopen(p[0], "r");

	/* The first allocation fails, then growing a buffer part way through a line. */
	const struct { size_t start; int delimiter; const char *want; } cases[] = {
		{0, '\n', "line one\n"}, {120, '\n', long_line}, {4, ';', "rest;"},
	};
	for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		size_t size = cases[i].start;
		char *line = size ? malloc(size) : NULL;
		void *held = exhaust();
		errno = 0;
		CHECK_INT(getdelim(&line, &size, cases[i].delimiter, f), -1);
		CHECK_INT(errno, ENOMEM);
		CHECK(ferror(f));
		release(held);
		clearerr(f);
		CHECK_INT(getdelim(&line, &size, cases[i].delimiter, f), strlen(cases[i].want));
		CHECK_STR(line, cases[i].want);
		free(line);
	}
	char *line = NULL;
	size_t size = 0;
	CHECK_INT(getline(&line, &size, f), -1);
	CHECK(feof(f) && !ferror(f));
	free(line);
	fclose(f);
	return check_done();
}
