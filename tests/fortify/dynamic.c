/* dynamic.c: at _FORTIFY_SOURCE 3 the checks also know sizes computed at run time: a block
   from malloc or calloc of a run-time size, and an array of variable length. */
#define _FORTIFY_SOURCE 3
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "dies.h"

static const char text[] = "abcdefghijklmnopqrstuvwxyz0123456789";
static volatile size_t block_size = 8;

static long c_malloc(int plain, size_t n)
{
	char *d = malloc(block_size);
	void *r = plain ? (*(void *(*volatile)(void *, const void *, size_t))&memcpy)(d, text, n) : memcpy(d, text, n);
	long s = summary(d, n, (char *)r - d);
	free(d);
	return s;
}

static long c_calloc(int plain, size_t n)
{
	char *d = calloc(block_size / 2, 2);
	void *r = plain ? (*(void *(*volatile)(void *, int, size_t))&memset)(d, 'z', n) : memset(d, 'z', n);
	long s = summary(d, n, (char *)r - d);
	free(d);
	return s;
}

static long c_variable_array(int plain, size_t n)
{
	char d[block_size];
	int r = plain ? (*(int (*volatile)(char *, size_t, const char *, ...))&snprintf)(d, n, "%zu", n)
	              : snprintf(d, n, "%zu", n);
	return summary(d, strlen(d), r);
}

static const struct checked_case cases[] = {
	{"memcpy into malloc's block", c_malloc, 8, 9},
	{"memset into calloc's block", c_calloc, 8, 9},
	{"snprintf into a variable-length array", c_variable_array, 8, 9},
};

int main(int argc, char **argv)
{
	(void)argc;
	const char *program = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];
	run_cases(program, cases, sizeof cases / sizeof cases[0]);
	return check_done();
}
