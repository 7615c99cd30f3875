/* strto.c: text-to-integer parsing: the wrapping, length-limited routine under the scanner and
   atoi, the standard functions with C's range, end and base rules, and seconds with a fraction
   read into the time records. */
#include <stdlib.h>
#include <limits.h>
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
		if (base == 10) {
			CHECK_INT(atoi(s), (int)(unsigned)v);
			CHECK_INT(atol(s), (long)(unsigned long)v);
			CHECK(atoll(s) == (long long)v);
		}
	}

	/* Narrow results are the low 32 bits. */
	CHECK_INT(atoi("4294967296"), 0);
	CHECK_INT(atol("2147483648"), -2147483647 - 1);
	CHECK_INT(atoi("  -17 apples"), -17);

	/* Overflow is never an error here. */
	errno = 1234;
	strtoumax_len("99999999999999999999", NULL, 10, (size_t)-1);
	atoi("99999999999999999999");
	strtoumax_len("5", NULL, 99, (size_t)-1);
	CHECK_INT(errno, 1234);
}

#define R ERANGE
#define V EINVAL

/* The standard functions: per row the end offset and, for each width, the result and errno. */
static const struct {
	const char *s;
	int base, end;
	long l; int l_err;
	unsigned long ul; int ul_err;
	long long ll; int ll_err;
	unsigned long long ull; int ull_err;
} standard[] = {
	{ "  -42xyz", 10, 5, -42, 0, -42UL, 0, -42, 0, -42ULL, 0 },
	{ "0x1A", 0, 4, 26, 0, 26, 0, 26, 0, 26, 0 },
	{ "0X1a", 16, 4, 26, 0, 26, 0, 26, 0, 26, 0 },
	{ "012", 0, 3, 10, 0, 10, 0, 10, 0, 10, 0 },
	{ "08", 0, 1, 0, 0, 0, 0, 0, 0, 0, 0 },
	{ "z", 36, 1, 35, 0, 35, 0, 35, 0, 35, 0 },
	{ "-1", 10, 2, -1, 0, ULONG_MAX, 0, -1, 0, ULLONG_MAX, 0 },
	/* No digit: the end is the start of the text, whatever came before. */
	{ "-", 10, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
	{ "+", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
	{ "  ", 10, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
	{ " - 5", 10, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
	{ "abc", 10, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
	{ "", 10, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
	/* A bare "0x" is the number 0, ending after the '0'. */
	{ "0x", 16, 1, 0, 0, 0, 0, 0, 0, 0, 0 },
	{ "0x", 0, 1, 0, 0, 0, 0, 0, 0, 0, 0 },
	{ " -0xg", 0, 3, 0, 0, 0, 0, 0, 0, 0, 0 },
	{ "0x1A", 10, 1, 0, 0, 0, 0, 0, 0, 0, 0 },
	/* Out of range: the nearest limit and ERANGE, with the end after every digit. */
	{ "2147483647", 10, 10, LONG_MAX, 0, 2147483647, 0, 2147483647, 0, 2147483647, 0 },
	{ "2147483648", 10, 10, LONG_MAX, R, 2147483648UL, 0, 2147483648LL, 0, 2147483648ULL, 0 },
	{ "-2147483648", 10, 11, LONG_MIN, 0, 2147483648UL, 0, -2147483648LL, 0, -2147483648ULL, 0 },
	{ "-2147483649", 10, 11, LONG_MIN, R, 2147483647UL, 0, -2147483649LL, 0, -2147483649ULL, 0 },
	{ "4294967295", 10, 10, LONG_MAX, R, ULONG_MAX, 0, 4294967295LL, 0, 4294967295ULL, 0 },
	{ "4294967296", 10, 10, LONG_MAX, R, ULONG_MAX, R, 4294967296LL, 0, 4294967296ULL, 0 },
	{ "-4294967296", 10, 11, LONG_MIN, R, ULONG_MAX, R, -4294967296LL, 0, -4294967296ULL, 0 },
	{ "9223372036854775808", 10, 19, LONG_MAX, R, ULONG_MAX, R, LLONG_MAX, R,
	  9223372036854775808ULL, 0 },
	{ "-9223372036854775808", 10, 20, LONG_MIN, R, ULONG_MAX, R, LLONG_MIN, 0,
	  9223372036854775808ULL, 0 },
	{ "-9223372036854775809", 10, 20, LONG_MIN, R, ULONG_MAX, R, LLONG_MIN, R,
	  9223372036854775807ULL, 0 },
	{ "18446744073709551615", 10, 20, LONG_MAX, R, ULONG_MAX, R, LLONG_MAX, R, ULLONG_MAX, 0 },
	{ "18446744073709551616", 10, 20, LONG_MAX, R, ULONG_MAX, R, LLONG_MAX, R, ULLONG_MAX, R },
	{ "-18446744073709551616", 10, 21, LONG_MIN, R, ULONG_MAX, R, LLONG_MIN, R, ULLONG_MAX, R },
	{ "99999999999999999999x", 10, 20, LONG_MAX, R, ULONG_MAX, R, LLONG_MAX, R, ULLONG_MAX, R },
	{ "0x10000000000000000", 0, 19, LONG_MAX, R, ULONG_MAX, R, LLONG_MAX, R, ULLONG_MAX, R },
	{ "-ffffffff", 16, 9, LONG_MIN, R, 1, 0, -4294967295LL, 0, -4294967295ULL, 0 },
	/* A base other than 0 or 2 to 36 reads nothing. */
	{ "5", 1, 0, 0, V, 0, V, 0, V, 0, V },
	{ "5", 37, 0, 0, V, 0, V, 0, V, 0, V },
	{ " 5", -3, 0, 0, V, 0, V, 0, V, 0, V },
	{ "11", 2, 2, 3, 0, 3, 0, 3, 0, 3, 0 },
	{ "zz", 35, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
};

static void test_standard(void)
{
	for (size_t i = 0; i < COUNT(standard); i++) {
		const char *s = standard[i].s;
		int base = standard[i].base, failures = check_failures;
		char *e;

		e = NULL, errno = 0;
		CHECK_INT(strtol(s, &e, base), standard[i].l);
		CHECK_INT(errno, standard[i].l_err);
		CHECK_INT(e - s, standard[i].end);
		e = NULL, errno = 0;
		CHECK(strtoul(s, &e, base) == standard[i].ul);
		CHECK_INT(errno, standard[i].ul_err);
		CHECK_INT(e - s, standard[i].end);
		e = NULL, errno = 0;
		CHECK(strtoll(s, &e, base) == standard[i].ll);
		CHECK_INT(errno, standard[i].ll_err);
		CHECK_INT(e - s, standard[i].end);
		e = NULL, errno = 0;
		CHECK(strtoimax(s, &e, base) == standard[i].ll);
		CHECK_INT(errno, standard[i].ll_err);
		CHECK_INT(e - s, standard[i].end);
		e = NULL, errno = 0;
		CHECK(strtoull(s, &e, base) == standard[i].ull);
		CHECK_INT(errno, standard[i].ull_err);
		CHECK_INT(e - s, standard[i].end);
		e = NULL, errno = 0;
		CHECK(strtoumax(s, &e, base) == standard[i].ull);
		CHECK_INT(errno, standard[i].ull_err);
		CHECK_INT(e - s, standard[i].end);
		CHECK(strtoul(s, NULL, base) == standard[i].ul);
		if (check_failures != failures) {
			check_put("    in the case of \"");
			check_put(s);
			check_put("\"\n");
		}
	}
	/* A successful call leaves errno alone. */
	errno = 1234;
	strtol("12", NULL, 10);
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
		/* A minus belongs to the whole value; the fraction stays in range. */
		{ "-1.5", -2, 500000000, 500000, 4, 4 },
		{ "-0.5", -1, 500000000, 500000, 4, 4 },
		{ " -2.0000015", -3, 999998500, 999999, 11, 11 },
		{ "-3", -3, 0, 0, 2, 2 },
		{ "-3.0", -3, 0, 0, 4, 4 },
		{ "-.25", -1, 750000000, 750000, 4, 4 },
		/* The fraction is digits only. */
		{ "1.-5", 1, 0, 0, 2, 2 },
		{ "1. 5", 1, 0, 0, 2, 2 },
		{ "1.+5", 1, 0, 0, 2, 2 },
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
	test_standard();
	test_limits();
	test_time();
	return check_done();
}
