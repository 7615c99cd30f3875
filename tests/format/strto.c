/* strto.c: text-to-integer parsing (signs, bases, prefixes, wrapping, limits, end positions)
   and seconds with a fraction read into the time records. */
#include <stdlib.h>
#include <inttypes.h>
#include <time.h>
#include <sys/time.h>
#include <errno.h>
#include "check.h"

#define COUNT(a) (sizeof (a) / sizeof (a)[0])

/* value is the full 64-bit result; end is the offset where the scan stopped. */
static const struct { const char *s; int base; unsigned long long value; int end; } cases[] = {
	{ "  -42xyz", 10, -42ULL, 5 },
	{ "0x1A", 0, 26, 4 },
	{ "0x1A", 16, 26, 4 },
	{ "0X1a", 16, 26, 4 },
	{ "1A", 16, 26, 2 },
	{ "012", 0, 10, 3 },
	{ "012", 10, 12, 3 },
	{ "0", 0, 0, 1 },
	{ "08", 0, 0, 1 },
	{ "0x", 16, 0, 2 },
	{ "0x", 0, 0, 2 },
	{ "0xg", 0, 0, 2 },
	{ "0x1A", 10, 0, 1 },
	{ "z", 36, 35, 1 },
	{ "Z", 36, 35, 1 },
	{ "zz", 35, 0, 0 },
	{ "101012", 2, 21, 5 },
	{ "777", 8, 511, 3 },
	{ "-", 10, 0, 1 },
	{ "+", 10, 0, 1 },
	{ "+7", 10, 7, 2 },
	{ "--7", 10, 0, 1 },
	{ "abc", 10, 0, 0 },
	{ "   x", 10, 0, 3 },
	{ "", 10, 0, 0 },
	{ "\b\t\n\v\f\r 5", 10, 5, 8 },
	{ "\xa0" "9", 10, 9, 2 },
	{ "\x85" "9", 10, 0, 0 },
	{ "- 5", 10, 0, 1 },
	{ "  +0x10", 0, 16, 7 },
	{ "-0x10", 16, -16ULL, 5 },
	{ "-010", 0, -8ULL, 4 },
	{ "4294967296", 10, 4294967296ULL, 10 },
	{ "2147483648", 10, 2147483648ULL, 10 },
	{ "-1", 10, 18446744073709551615ULL, 2 },
	{ "18446744073709551615", 10, 18446744073709551615ULL, 20 },
	{ "18446744073709551616", 10, 0, 20 },
	{ "99999999999999999999", 10, 7766279631452241919ULL, 20 },
	{ "-9223372036854775808", 10, 9223372036854775808ULL, 20 },
	{ "ffffffffffffffffff", 16, 18446744073709551615ULL, 18 },
	/* The base is not checked: above 36 every letter is a digit, below 2 nothing is. */
	{ "Zz", 40, 35 * 40 + 35, 2 },
	{ "Z!", 40, 35, 1 },
	{ "05", 1, 0, 1 },
	{ "5", 1, 0, 0 },
	{ "5", -3, 0, 0 },
	{ "\xe9", 37, 0, 0 },
};

static void test_strto(void)
{
	for (size_t i = 0; i < COUNT(cases); i++) {
		const char *s = cases[i].s;
		int base = cases[i].base;
		unsigned long long v = cases[i].value;
		char *e = NULL;

		CHECK_INT(strtoumax_len(s, &e, base, (size_t)-1), v);
		CHECK_INT(e - s, cases[i].end);
		CHECK_INT(strtoimax_len(s, NULL, base, (size_t)-1), (long long)v);
		e = NULL;
		CHECK_INT(strtol(s, &e, base), (long)(unsigned long)v);
		CHECK_INT(e - s, cases[i].end);
		e = NULL;
		CHECK_INT(strtoul(s, &e, base), (unsigned long)v);
		CHECK_INT(e - s, cases[i].end);
		e = NULL;
		CHECK(strtoll(s, &e, base) == (long long)v);
		CHECK_INT(e - s, cases[i].end);
		e = NULL;
		CHECK(strtoull(s, &e, base) == v);
		CHECK_INT(e - s, cases[i].end);
		e = NULL;
		CHECK(strtoimax(s, &e, base) == (intmax_t)v);
		CHECK_INT(e - s, cases[i].end);
		e = NULL;
		CHECK(strtoumax(s, &e, base) == v);
		CHECK_INT(e - s, cases[i].end);
		CHECK(strtoul(s, NULL, base) == (unsigned long)v);
		if (base == 10) {
			CHECK_INT(atoi(s), (int)(unsigned)v);
			CHECK_INT(atol(s), (long)(unsigned long)v);
			CHECK(atoll(s) == (long long)v);
		}
	}

	/* Narrow results are the low 32 bits. */
	CHECK_INT(strtol("4294967296", NULL, 10), 0);
	CHECK_INT(atoi("4294967296"), 0);
	CHECK_INT(strtol("2147483648", NULL, 10), -2147483647 - 1);
	CHECK(strtoul("-1", NULL, 10) == 4294967295UL);
	CHECK(strtoull("-1", NULL, 10) == 18446744073709551615ULL);
	CHECK_INT(atoi("  -17 apples"), -17);

	/* Overflow is never an error. */
	errno = 1234;
	strtol("99999999999999999999", NULL, 10);
	strtoull("99999999999999999999", NULL, 10);
	strtol("", NULL, 10);
	CHECK_INT(errno, 1234);
}

static void test_limits(void)
{
	static const struct { const char *s; int base; size_t n; unsigned long long value; int end; } cases[] = {
		{ "12345", 10, 3, 123, 3 },
		{ "12345", 10, 0, 0, 0 },
		{ "12345", 10, 5, 12345, 5 },
		{ "12345", 10, 9, 12345, 5 },
		/* White space, sign and prefix count against the limit. */
		{ "  -123", 10, 5, -12ULL, 5 },
		{ "  -123", 10, 4, -1ULL, 4 },
		{ "  -123", 10, 2, 0, 2 },
		{ "  -123", 10, 3, 0, 3 },
		{ "0x1f", 16, 3, 1, 3 },
		{ "0x1f", 16, 2, 0, 2 },
		/* With one byte left "0x" is no prefix: the 0 is a digit. */
		{ "0x1f", 16, 1, 0, 1 },
		{ "0x1f", 0, 1, 0, 1 },
		{ "0x1f", 0, 2, 0, 2 },
		{ "017", 0, 2, 1, 2 },
		/* The byte after the limit is never looked at, so the text need not end. */
		{ "99\x01", 10, 2, 99, 2 },
	};
	for (size_t i = 0; i < COUNT(cases); i++) {
		const char *s = cases[i].s;
		char *e = NULL;
		CHECK(strtoumax_len(s, &e, cases[i].base, cases[i].n) == cases[i].value);
		CHECK_INT(e - s, cases[i].end);
		CHECK(strtoimax_len(s, NULL, cases[i].base, cases[i].n) == (intmax_t)cases[i].value);
	}
}

static void test_time(void)
{
	static const struct { const char *s; long long sec; long nsec, usec; int nsend, usend; } cases[] = {
		{ "1.5", 1, 500000000, 500000, 3, 3 },
		{ "2", 2, 0, 0, 1, 1 },
		{ "0.123456789123", 0, 123456789, 123456, 14, 14 },
		{ "3.", 3, 0, 0, 2, 2 },
		{ "0.25", 0, 250000000, 250000, 4, 4 },
		{ "0.000001", 0, 1000, 1, 8, 8 },
		{ "0.0000001", 0, 100, 0, 9, 9 },
		{ "  12.03s", 12, 30000000, 30000, 7, 7 },
		{ "-1.5", -1, 500000000, 500000, 4, 4 },
		{ "8589934592.999", 8589934592LL, 999000000, 999000, 14, 14 },
		{ "7x", 7, 0, 0, 1, 1 },
		{ "x", 0, 0, 0, 0, 0 },
		{ ".5", 0, 500000000, 500000, 2, 2 },
		{ "1.2.3", 1, 200000000, 200000, 3, 3 },
	};
	for (size_t i = 0; i < COUNT(cases); i++) {
		const char *s = cases[i].s;
		struct timespec ts = { 77, 77 };
		struct timeval tv = { 77, 77 };
		CHECK_INT(text_to_timespec(s, &ts) - s, cases[i].nsend);
		CHECK(ts.tv_sec == cases[i].sec);
		CHECK_INT(ts.tv_nsec, cases[i].nsec);
		CHECK_INT(text_to_timeval(s, &tv) - s, cases[i].usend);
		CHECK(tv.tv_sec == cases[i].sec);
		CHECK_INT(tv.tv_usec, cases[i].usec);
	}
}

int main(void)
{
	test_strto();
	test_limits();
	test_time();
	return check_done();
}
