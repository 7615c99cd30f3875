/* format.c: at _FORTIFY_SOURCE 2 every formatter refuses a format that stores through %n
   unless it lies in the program's read-only data: a literal works as with the plain call, the
   same text copied into writable memory ends the process. A writable format without %n is
   let through. */
#define _FORTIFY_SOURCE 2
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <syslog.h>
#include <unistd.h>
#include "dies.h"

/* The call goes through a pointer read from a volatile object, so the compiler cannot treat it as
   a direct call and the plain function runs, not its checked form; type and args give the
   pointer's return and parameter types. */
#define PLAIN(type, name, args) (*(type (*volatile)args)&name)
/* With the argument "cd", this format writes "abcd", stores 4 through %n, then prints "-%n"
   literally because of the doubled percent: 7 characters in all. Its 11 bytes with the terminator
   fit the 16-byte copy buffers. */
#define FORMAT "ab%s%n-%%n"

/* A writable copy of FORMAT in static data, returned by pick for n 2. */
static char data_format[] = FORMAT;
/* Opened on /dev/null by main before any case runs; the fprintf and vfprintf cases write to it. */
static FILE *null_stream;

/* n selects the format: 0 the literal, 1 a copy on the stack, 2 one in writable data, 3 one
   on the stack without %n. */
static const char *pick(size_t n, char *stack)
{
	strcpy(stack, n == 3 ? "ab%s-%%n" : FORMAT);
	return n == 0 ? FORMAT : n == 2 ? data_format : stack;
}

/* r * 64 + count packs both results into one number: 7 * 64 + 4 = 452 when %n stores, and 7 * 64 -
   1 = 447 for n 3, where count stays -1. */
static long c_printf(int plain, size_t n)
{
	char copy[16];
	const char *f = pick(n, copy);
	int count = -1;
	int r = plain ? PLAIN(int, printf, (const char *, ...))(f, "cd", &count) : printf(f, "cd", &count);
	return summary("", 0, r * 64 + count);
}

static long c_fprintf(int plain, size_t n)
{
	char copy[16];
	const char *f = pick(n, copy);
	int count = -1;
	int r = plain ? PLAIN(int, fprintf, (FILE *, const char *, ...))(null_stream, f, "cd", &count)
	              : fprintf(null_stream, f, "cd", &count);
	return summary("", 0, r * 64 + count);
}

static long c_dprintf(int plain, size_t n)
{
	char copy[16];
	const char *f = pick(n, copy);
	int count = -1;
	int r = plain ? PLAIN(int, dprintf, (int, const char *, ...))(1, f, "cd", &count) : dprintf(1, f, "cd", &count);
	return summary("", 0, r * 64 + count);
}

/* out starts NULL, so the strlen and the free are guarded when asprintf stores nothing; otherwise
   the allocated text enters the summary. */
static long c_asprintf(int plain, size_t n)
{
	char copy[16], *out = NULL;
	const char *f = pick(n, copy);
	int count = -1;
	int r = plain ? PLAIN(int, asprintf, (char **, const char *, ...))(&out, f, "cd", &count)
	              : asprintf(&out, f, "cd", &count);
	long s = summary(out, out ? strlen(out) : 0, r * 64 + count);
	free(out);
	return s;
}

static long c_sprintf(int plain, size_t n)
{
	char copy[16], d[16];
	const char *f = pick(n, copy);
	int count = -1;
	int r = plain ? PLAIN(int, sprintf, (char *, const char *, ...))(d, f, "cd", &count) : sprintf(d, f, "cd", &count);
	return summary(d, strlen(d), r * 64 + count);
}

static long c_snprintf(int plain, size_t n)
{
	char copy[16], d[16];
	const char *f = pick(n, copy);
	int count = -1;
	int r = plain ? PLAIN(int, snprintf, (char *, size_t, const char *, ...))(d, sizeof d, f, "cd", &count)
	              : snprintf(d, sizeof d, f, "cd", &count);
	return summary(d, strlen(d), r * 64 + count);
}

/* syslog returns nothing, so c_syslog's summary rests on count alone: 4 when %n stores, -1
   otherwise. */
static void c_syslog_call(int plain, const char *f, int *count)
{
	if (plain)
		PLAIN(void, syslog, (int, const char *, ...))(LOG_DEBUG, f, "cd", count);
	else
		syslog(LOG_DEBUG, f, "cd", count);
}

static long c_syslog(int plain, size_t n)
{
	char copy[16];
	int count = -1;
	c_syslog_call(plain, pick(n, copy), &count);
	return summary("", 0, count);
}

/* The va_list forms, one body for all: which selects the function. */
static int v_call(int plain, int which, const char *f, ...)
{
	/* d takes the vsprintf and vsnprintf output and out the vasprintf text; out stays NULL for the
	   other forms, so the final free does nothing for them. */
	char d[16], *out = NULL;
	va_list ap;
	int r = 0;
	va_start(ap, f);
	switch (which) {
	case 0: r = plain ? PLAIN(int, vprintf, (const char *, va_list))(f, ap) : vprintf(f, ap); break;
	case 1: r = plain ? PLAIN(int, vfprintf, (FILE *, const char *, va_list))(null_stream, f, ap)
	                  : vfprintf(null_stream, f, ap); break;
	case 2: r = plain ? PLAIN(int, vasprintf, (char **, const char *, va_list))(&out, f, ap)
	                  : vasprintf(&out, f, ap); break;
	case 3: r = plain ? PLAIN(int, vsprintf, (char *, const char *, va_list))(d, f, ap) : vsprintf(d, f, ap); break;
	case 4: r = plain ? PLAIN(int, vsnprintf, (char *, size_t, const char *, va_list))(d, sizeof d, f, ap)
	                  : vsnprintf(d, sizeof d, f, ap); break;
	/* The numbers select functions, not positions: 5 is vsyslog and 6 vdprintf, matching the
	   V_CASE lines below. */
	case 6: r = plain ? PLAIN(int, vdprintf, (int, const char *, va_list))(1, f, ap) : vdprintf(1, f, ap); break;
	case 5:
		if (plain)
			PLAIN(void, vsyslog, (int, const char *, va_list))(LOG_DEBUG, f, ap);
		else
			vsyslog(LOG_DEBUG, f, ap);
		break;
	}
	va_end(ap);
	free(out);
	return r;
}

/* Each generated case passes "cd" and &count through v_call's variable arguments and summarizes r
   * 64 + count; for vsyslog, r stays 0. */
#define V_CASE(name, which)                                     \
	static long name(int plain, size_t n)                   \
	{                                                       \
		char copy[16];                                  \
		int count = -1;                                 \
		int r = v_call(plain, which, pick(n, copy), "cd", &count); \
		return summary("", 0, r * 64 + count);          \
	}
V_CASE(c_vprintf, 0)
V_CASE(c_vfprintf, 1)
V_CASE(c_vasprintf, 2)
V_CASE(c_vsprintf, 3)
V_CASE(c_vsnprintf, 4)
V_CASE(c_vsyslog, 5)
V_CASE(c_vdprintf, 6)

static const struct checked_case cases[] = {
	{"printf", c_printf, 0, 0},     {"fprintf", c_fprintf, 0, 0},   {"asprintf", c_asprintf, 0, 0},
	{"sprintf", c_sprintf, 0, 0},   {"snprintf", c_snprintf, 0, 0}, {"syslog", c_syslog, 0, 0},
	{"vprintf", c_vprintf, 0, 0},   {"vfprintf", c_vfprintf, 0, 0}, {"vasprintf", c_vasprintf, 0, 0},
	{"vsprintf", c_vsprintf, 0, 0}, {"vsnprintf", c_vsnprintf, 0, 0}, {"vsyslog", c_vsyslog, 0, 0},
	{"dprintf", c_dprintf, 0, 0},   {"vdprintf", c_vdprintf, 0, 0},
};

int main(int argc, char **argv)
{
	(void)argc;
	const char *program = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];
	null_stream = fopen("/dev/null", "w");
	int null_fd = open("/dev/null", O_WRONLY);
	CHECK(null_stream && null_fd >= 0);
	/* Standard output goes to /dev/null for the rest of the run, including the children that
	   dies_with forks. */
	dup2(null_fd, 1);
	for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		int failures = check_failures;
		/* The table's fits and overflows fields go unused here. n 0, the literal, and n 3, a
		   writable format without %n, must match the plain call; n 1 and 2 must end the child with
		   the %n report. */
		long want = cases[i].call(1, 0);
		CHECK(cases[i].call(0, 0) == want);
		CHECK(cases[i].call(0, 3) == cases[i].call(1, 3));
		dies_with(program, cases[i].call, 1, "*** %n in a writable format ***: terminated");
		dies_with(program, cases[i].call, 2, "*** %n in a writable format ***: terminated");
		if (check_failures != failures) {
			check_put("    in case ");
			check_put(cases[i].name);
			check_put("\n");
		}
	}
	return check_done();
}
