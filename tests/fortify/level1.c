/* level1.c: at _FORTIFY_SOURCE 1 the string functions are checked against the whole object,
   so a copy that runs from one member of a record into the next is let through, while one
   past the record still ends the process. */
#define _FORTIFY_SOURCE 1
#include <stdio.h>
#include <string.h>
#include "dies.h"

static const char *volatile source = "0123456789abcdef";

static long c_record(int plain, size_t n)
{
	struct { char name[8]; char rest[8]; } r;
	char *e = plain ? (*(char *(*volatile)(char *, const char *))&strcpy)(r.name, source + 17 - n)
	                : strcpy(r.name, source + 17 - n);
	return summary(&r, n, e - r.name);
}

static const struct checked_case cases[] = {
	{"strcpy across a member, within the record", c_record, 12, 17},
};

int main(int argc, char **argv)
{
	(void)argc;
	const char *program = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];
	run_cases(program, cases, sizeof cases / sizeof cases[0]);
	return check_done();
}
