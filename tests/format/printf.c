/* printf.c: the formatting engine's conversions, cut and terminate rules, %n and asprintf. */
#include <errno.h>
#include <stdio.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <limits.h>
#include "check.h"

/* Called through pointers: the compiler would otherwise work out results from literal formats
   or turn calls into string copies, and the engine would go untested. */
static int (*volatile snprintf_fn)(char *, size_t, const char *, ...) = snprintf;
static int (*volatile vsnprintf_fn)(char *, size_t, const char *, va_list) = vsnprintf;
static int (*volatile sprintf_fn)(char *, const char *, ...) = sprintf;
static int (*volatile vsprintf_fn)(char *, const char *, va_list) = vsprintf;
static int (*volatile asprintf_fn)(char **, const char *, ...) = asprintf;
static int (*volatile fprintf_fn)(FILE *, const char *, ...) = fprintf;

/* Selects which variadic arguments format_case passes. TWO_INTS passes value then second, as a '*'
   width or precision followed by the converted int. */
enum arg_kind { NO_ARG, INT_ARG, LL_ARG, STR_ARG, PTR_ARG, TWO_INTS };

/* value is read as an int, a long long or a pointer according to kind. text is used only by
   STR_ARG, where null must print "(null)". The length of want is also the expected return value. */
struct format_case {
	const char *format;
	enum arg_kind kind;
	long long value;
	long long second;
	const char *text;
	const char *want;
};

/* Some rows trace as follows. "%c" of 0x141 prints 'A', the low byte 0x41. "%hhd" of 300 gives 300
   - 256 = 44. In "%*0d" with 1, the '0' after '*' extends the width to 10, and "%.*2d" likewise
   gives precision 12. "%'010d" counts its separators within the width of 10. */
static const struct format_case cases[] = {
	{"hello", NO_ARG, 0, 0, 0, "hello"},
	{"%d", INT_ARG, 0, 0, 0, "0"},
	{"%d", INT_ARG, INT_MIN, 0, 0, "-2147483648"},
	{"%i", INT_ARG, -7, 0, 0, "-7"},
	{"%u", INT_ARG, -1, 0, 0, "4294967295"},
	{"%o", INT_ARG, 8, 0, 0, "10"},
	{"%x", INT_ARG, 0xbeef, 0, 0, "beef"},
	{"%X", INT_ARG, 0xbeef, 0, 0, "BEEF"},
	{"%5d", INT_ARG, 42, 0, 0, "   42"},
	{"%-5d|", INT_ARG, 42, 0, 0, "42   |"},
	{"%05d", INT_ARG, 42, 0, 0, "00042"},
	{"%+d", INT_ARG, 42, 0, 0, "+42"},
	{"% d", INT_ARG, 42, 0, 0, " 42"},
	{"% 5d", INT_ARG, 42, 0, 0, "   42"},
	{"% +d", INT_ARG, 42, 0, 0, "+42"},
	{"%+05d", INT_ARG, -3, 0, 0, "-0003"},
	{"%-05d|", INT_ARG, 42, 0, 0, "42   |"},
	{"%.0d", INT_ARG, 0, 0, 0, "0"},
	{"%.10d", INT_ARG, -5, 0, 0, "-0000000005"},
	{"%8.3d", INT_ARG, 5, 0, 0, "     005"},
	{"%-8.3d|", INT_ARG, 5, 0, 0, "005     |"},
	{"%08.3d", INT_ARG, 5, 0, 0, "00000005"},
	{"%+u", INT_ARG, 5, 0, 0, "+5"},
	{"% x", INT_ARG, 255, 0, 0, " ff"},
	{"%#x", INT_ARG, 0, 0, 0, "0x0"},
	{"%#o", INT_ARG, 0, 0, 0, "0"},
	{"%#o", INT_ARG, 8, 0, 0, "010"},
	{"%#.3o", INT_ARG, 8, 0, 0, "010"},
	{"%#.4o", INT_ARG, 0, 0, 0, "0000"},
	{"%#X", INT_ARG, 255, 0, 0, "0XFF"},
	{"%#08x", INT_ARG, 255, 0, 0, "0x0000ff"},
	{"%-#8x|", INT_ARG, 255, 0, 0, "0xff    |"},
	{"%#5x", INT_ARG, 1, 0, 0, "  0x1"},
	{"%#d", INT_ARG, 12, 0, 0, "12"},
	{"%p", PTR_ARG, 0x1234, 0, 0, "0x00001234"},
	{"%P", PTR_ARG, 0xabc, 0, 0, "0X00000ABC"},
	{"%.2p", PTR_ARG, 0x1234, 0, 0, "0x00001234"},
	{"%12p", PTR_ARG, 0x1234, 0, 0, "  0x00001234"},
	{"%llp", PTR_ARG, 0x1234, 0, 0, "0x00001234"},
	{"%p", PTR_ARG, 0x89abcdef, 0, 0, "0x89abcdef"},
	{"%'d", INT_ARG, 1234567, 0, 0, "1_234_567"},
	{"%'d", INT_ARG, -1234, 0, 0, "-1_234"},
	{"%'d", INT_ARG, 123, 0, 0, "123"},
	{"%'x", INT_ARG, 0x12345678, 0, 0, "1234_5678"},
	{"%'X", INT_ARG, 0xabcde, 0, 0, "A_BCDE"},
	{"%'.6d", INT_ARG, 5, 0, 0, "000_005"},
	{"%'o", INT_ARG, 4096, 0, 0, "10_000"},
	{"%'10d", INT_ARG, 1234567, 0, 0, " 1_234_567"},
	{"%'010d", INT_ARG, 1234567, 0, 0, "01_234_567"},
	{"%s", STR_ARG, 0, 0, 0, "(null)"},
	{"%.3s", STR_ARG, 0, 0, 0, "(nu"},
	{"%s", STR_ARG, 0, 0, "abc", "abc"},
	{"%.2s", STR_ARG, 0, 0, "abc", "ab"},
	{"%.5s", STR_ARG, 0, 0, "abc", "abc"},
	{"%05s", STR_ARG, 0, 0, "ab", "000ab"},
	{"%5s", STR_ARG, 0, 0, "ab", "   ab"},
	{"%-5s|", STR_ARG, 0, 0, "ab", "ab   |"},
	{"%1s", STR_ARG, 0, 0, "abc", "abc"},
	{"%c", INT_ARG, 'B', 0, 0, "B"},
	{"%c", INT_ARG, 0x141, 0, 0, "A"},
	{"%5c", INT_ARG, 'B', 0, 0, "    B"},
	{"%-3c|", INT_ARG, 'x', 0, 0, "x  |"},
	{"<%.0c>", INT_ARG, 'x', 0, 0, "<>"},
	{"%y", NO_ARG, 0, 0, 0, "y"},
	{"%%", NO_ARG, 0, 0, 0, "%"},
	{"%5%", NO_ARG, 0, 0, 0, "%"},
	{"%-08.3%", NO_ARG, 0, 0, 0, "%"},
	{"abc%", NO_ARG, 0, 0, 0, "abc"},
	{"abc%-5.3l", NO_ARG, 0, 0, 0, "abc"},
	{"%hhd", INT_ARG, 300, 0, 0, "44"},
	{"%hhd", INT_ARG, 200, 0, 0, "-56"},
	{"%hhhd", INT_ARG, 300, 0, 0, "44"},
	{"%hhu", INT_ARG, -1, 0, 0, "255"},
	{"%hd", INT_ARG, 70000, 0, 0, "4464"},
	{"%hu", INT_ARG, -1, 0, 0, "65535"},
	{"%hx", INT_ARG, 0x12345, 0, 0, "2345"},
	{"%ld", INT_ARG, -5, 0, 0, "-5"},
	{"%lhd", INT_ARG, -5, 0, 0, "-5"},
	{"%zu", INT_ARG, 4000000000u, 0, 0, "4000000000"},
	{"%lld", LL_ARG, LLONG_MIN, 0, 0, "-9223372036854775808"},
	{"%lld", LL_ARG, 1234567890123LL, 0, 0, "1234567890123"},
	{"%llx", LL_ARG, -1, 0, 0, "ffffffffffffffff"},
	{"%llo", LL_ARG, 1LL << 40, 0, 0, "20000000000000"},
	{"%lllu", LL_ARG, 1LL << 40, 0, 0, "1099511627776"},
	{"%jd", LL_ARG, -(1LL << 33), 0, 0, "-8589934592"},
	{"%qd", LL_ARG, 1LL << 33, 0, 0, "8589934592"},
	{"%Lx", LL_ARG, 0x123456789aLL, 0, 0, "123456789a"},
	{"%'llu", LL_ARG, 1000000000000LL, 0, 0, "1_000_000_000_000"},
	/* Around 2^32, where decimal digits pass from 64-bit to 32-bit division, and at 2^64 - 1. */
	{"%o", INT_ARG, -1, 0, 0, "37777777777"},
	{"%X", INT_ARG, -1, 0, 0, "FFFFFFFF"},
	{"%llu", LL_ARG, 0xffffffffLL, 0, 0, "4294967295"},
	{"%llu", LL_ARG, 1LL << 32, 0, 0, "4294967296"},
	{"%llu", LL_ARG, (1LL << 32) + 1, 0, 0, "4294967297"},
	{"%llu", LL_ARG, 42949672960LL, 0, 0, "42949672960"},
	{"%llu", LL_ARG, (long long)10000000000000000000ULL, 0, 0, "10000000000000000000"},
	{"%llu", LL_ARG, -1, 0, 0, "18446744073709551615"},
	{"%lld", LL_ARG, -(1LL << 32), 0, 0, "-4294967296"},
	{"%lli", LL_ARG, LLONG_MAX, 0, 0, "9223372036854775807"},
	{"%'llu", LL_ARG, -1, 0, 0, "18_446_744_073_709_551_615"},
	{"%llo", LL_ARG, 0xffffffffLL, 0, 0, "37777777777"},
	{"%llo", LL_ARG, 1LL << 32, 0, 0, "40000000000"},
	{"%.12llo", LL_ARG, 1LL << 32, 0, 0, "040000000000"},
	{"%llo", LL_ARG, -1, 0, 0, "1777777777777777777777"},
	{"%#llo", LL_ARG, -1, 0, 0, "01777777777777777777777"},
	{"%llx", LL_ARG, 0xffffffffLL, 0, 0, "ffffffff"},
	{"%llx", LL_ARG, 1LL << 32, 0, 0, "100000000"},
	{"%'llx", LL_ARG, 1LL << 32, 0, 0, "1_0000_0000"},
	{"%#llX", LL_ARG, (long long)0xfedcba9876543210ULL, 0, 0, "0XFEDCBA9876543210"},
	{"%llX", LL_ARG, -1, 0, 0, "FFFFFFFFFFFFFFFF"},
	{"%*d", TWO_INTS, 5, 42, 0, "   42"},
	{"%*d|", TWO_INTS, -5, 42, 0, "42   |"},
	{"%*0d", TWO_INTS, 1, 7, 0, "         7"},
	{"%.*d", TWO_INTS, 4, 7, 0, "0007"},
	{"%.*d", TWO_INTS, -1, 7, 0, "7"},
	{"%.*2d", TWO_INTS, 1, 7, 0, "000000000007"},
	{"%.*s", TWO_INTS, 0, 0, 0, ""},
};

/* Casts each value to the type its conversion reads. Pointers go through unsigned long so their
   bits equal the value. */
static int format_case(char *buf, size_t n, const struct format_case *c)
{
	switch (c->kind) {
	case INT_ARG:
		return snprintf_fn(buf, n, c->format, (int)c->value);
	case LL_ARG:
		return snprintf_fn(buf, n, c->format, c->value);
	case STR_ARG:
		return snprintf_fn(buf, n, c->format, c->text);
	case PTR_ARG:
		return snprintf_fn(buf, n, c->format, (void *)(unsigned long)c->value);
	case TWO_INTS:
		return snprintf_fn(buf, n, c->format, (int)c->value, (int)c->second);
	default:
		return snprintf_fn(buf, n, c->format);
	}
}

static void check_cases(void)
{
	for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		char buf[64];
		/* The failure count is taken before the three checks, so the format is printed once if any
		   of them failed. */
		int want_length = (int)strlen(cases[i].want), failures = check_failures;
		CHECK_INT(format_case(buf, sizeof buf, &cases[i]), want_length);
		CHECK_STR(buf, cases[i].want);
		/* A null buffer with size 0 must still return the full length. */
		CHECK_INT(format_case(NULL, 0, &cases[i]), want_length);
		if (check_failures != failures) {
			check_put("    in the case of format \"");
			check_put(cases[i].format);
			check_put("\"\n");
		}
	}
}

/* Fills buf with '#' first so that bytes written beyond the limit show up. */
static int cut(char *buf, size_t size, size_t n, const char *format, ...)
{
	/* All size bytes become '#', while only the smaller limit n reaches vsnprintf. */
	va_list ap;
	memset(buf, '#', size);
	va_start(ap, format);
	int length = vsnprintf_fn(buf, n, format, ap);
	va_end(ap);
	return length;
}

/* Returns 1 only if every byte from from up to size - 1 is still '#'. */
static int untouched_from(const char *buf, size_t from, size_t size)
{
	for (size_t i = from; i < size; i++)
		if (buf[i] != '#')
			return 0;
	return 1;
}

static void check_cut_and_terminate(void)
{
	char buf[16];

	/* A limit of 5 keeps 4 characters plus the terminator, yet the full length 11 is returned. */
	CHECK_INT(cut(buf, sizeof buf, 5, "hello world"), 11);
	CHECK_STR(buf, "hell");
	CHECK(untouched_from(buf, 5, sizeof buf));

	CHECK_INT(snprintf_fn(NULL, 0, "abc"), 3);
	/* A limit of 0 writes nothing at all, not even a terminator. */
	CHECK_INT(cut(buf, sizeof buf, 0, "abc"), 3);
	CHECK(untouched_from(buf, 0, sizeof buf));

	/* "-123456" is 7 characters; the limit 6 keeps "-1234". */
	CHECK_INT(cut(buf, sizeof buf, 6, "%d", -123456), 7);
	CHECK_STR(buf, "-1234");
	CHECK(untouched_from(buf, 6, sizeof buf));

	CHECK_INT(cut(buf, sizeof buf, 1, "abc"), 3);
	CHECK_INT(buf[0], 0);
	CHECK(untouched_from(buf, 1, sizeof buf));

	CHECK_INT(cut(buf, sizeof buf, 4, "abc"), 3);
	CHECK_STR(buf, "abc");
	CHECK(untouched_from(buf, 4, sizeof buf));
	/* When the limit equals the length, the last character gives way to the terminator. */
	CHECK_INT(cut(buf, sizeof buf, 3, "abc"), 3);
	CHECK_STR(buf, "ab");

	/* Digits and separators are placed from the right: none may land past the limit. */
	CHECK_INT(cut(buf, sizeof buf, 6, "%d", 123456789), 9);
	CHECK_STR(buf, "12345");
	CHECK(untouched_from(buf, 6, sizeof buf));
	/* The full text "   1_234_567" is 12 wide; the limit 4 keeps only the three leading spaces. */
	CHECK_INT(cut(buf, sizeof buf, 4, "%'12d", 1234567), 12);
	CHECK_STR(buf, "   ");
	CHECK(untouched_from(buf, 4, sizeof buf));
	CHECK_INT(cut(buf, sizeof buf, 8, "%'d", 1234567), 9);
	CHECK_STR(buf, "1_234_5");
	CHECK(untouched_from(buf, 8, sizeof buf));
	CHECK_INT(cut(buf, sizeof buf, 5, "%-8s|", "ab"), 9);
	CHECK_STR(buf, "ab  ");
	CHECK(untouched_from(buf, 5, sizeof buf));

	/* Output that does not fit is still counted in full. */
	CHECK_INT(snprintf_fn(NULL, 0, "%100d", 1), 100);
	CHECK_INT(snprintf_fn(NULL, 0, "%.100d", 1), 100);
	/* 99 zero-padded digits form 33 groups of three, joined by 32 separators: 99 + 32 = 131. */
	CHECK_INT(snprintf_fn(NULL, 0, "%'.99d", 1), 131);

	char big[300];
	/* The text fits in 300 bytes, so the terminator lands at index 200. */
	CHECK_INT(snprintf_fn(big, sizeof big, "%.200d", 7), 200);
	CHECK_INT(big[0], '0');
	CHECK_INT(big[199], '7');
	CHECK_INT(big[200], 0);
}

/* vsprintf needs a va_list, which only a variadic wrapper can build. */
static int call_vsprintf(char *buf, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int length = vsprintf_fn(buf, format, ap);
	va_end(ap);
	return length;
}

static void check_unlimited(void)
{
	char buf[32];
	CHECK_INT(sprintf_fn(buf, "%s-%d-%c", "ab", 5, 'z'), 6);
	CHECK_STR(buf, "ab-5-z");
	CHECK_INT(call_vsprintf(buf, "%x:%lld", 255, -9LL), 5);
	CHECK_STR(buf, "ff:-9");
}

/* Each destination starts at -1, so a %n that stores nothing, or stores into the wrong width,
   shows. */
static void check_count_stores(void)
{
	char buf[16];
	int i = -1;
	signed char c = -1;
	short h = -1;
	long l = -1;
	long long ll = -1;

	CHECK_INT(snprintf_fn(buf, sizeof buf, "abc%nde", &i), 5);
	CHECK_STR(buf, "abcde");
	CHECK_INT(i, 3);
	CHECK_INT(snprintf_fn(buf, sizeof buf, "abc%hhn", &c), 3);
	CHECK_INT(c, 3);
	/* "%5d" of 1 gives "    1", and "ab" brings the count to 7 when %hn is reached. */
	CHECK_INT(snprintf_fn(buf, sizeof buf, "%5dab%hn", 1, &h), 7);
	CHECK_INT(h, 7);
	CHECK_INT(snprintf_fn(buf, sizeof buf, "x%ln", &l), 1);
	CHECK_INT(l, 1);
	CHECK_INT(snprintf_fn(buf, sizeof buf, "abcd%lln", &ll), 4);
	CHECK_INT(ll, 4);

	/* Characters that did not fit are part of the count. */
	CHECK_INT(snprintf_fn(buf, 2, "hello%n!", &i), 6);
	/* The limit 2 keeps only "h", but %n stores 5, the characters before it in the full text. */
	CHECK_INT(i, 5);
	CHECK_STR(buf, "h");
}

/* The pid in the name keeps concurrent runs apart. Unlinking right after opening removes the file
   once it is closed. */
static FILE *tmpfile_for_test(void)
{
	char path[64];
	snprintf(path, sizeof path, "/tmp/ember-printf-%d", getpid());
	FILE *f = fopen(path, "w+");
	unlink(path);
	return f;
}

static void check_asprintf(void)
{
	/* Starts as a non-null pointer, so the check below shows that asprintf stored its result. */
	char *text = (char *)1;
	int length = asprintf_fn(&text, "%s=%d;%s", "width", 42, "end");
	CHECK_INT(length, 12);
	CHECK(text != NULL);
	if (text) {
		CHECK_STR(text, "width=42;end");
		free(text);
	}

	text = NULL;
	/* The 300-character result must arrive whole. */
	CHECK_INT(asprintf_fn(&text, "%300d", 9), 300);
	CHECK(text != NULL);
	if (text) {
		CHECK_INT(strlen(text), 300);
		CHECK_INT(text[299], '9');
		free(text);
	}

	text = NULL;
	/* Empty output still yields an allocated empty string, not NULL. */
	CHECK_INT(asprintf_fn(&text, "%s", ""), 0);
	CHECK(text != NULL);
	if (text) {
		CHECK_STR(text, "");
		free(text);
	}
}

/* The floating conversions print only their letter, but take their double, so the
   arguments after them are the right ones. */
static void check_floating(void)
{
	char buf[64];
	CHECK_INT(snprintf_fn(buf, sizeof buf, "%f %s", 3.25, "name"), 6);
	CHECK_STR(buf, "f name");
	/* Each floating conversion prints one letter and consumes its double. The long double consumed
	   by %Lf keeps the final "!" in place: 8 digits, 8 letters and "!" make 17. */
	CHECK_INT(snprintf_fn(buf, sizeof buf, "%d%e%d%E%d%g%d%G%d%a%d%A%d%F%d%Lf%s",
	                      1, 1.0, 2, 2.0, 3, 3.0, 4, 4.0, 5, 5.0, 6, 6.0, 7, 7.0, 8,
	                      (long double)8.0, "!"), 17);
	CHECK_STR(buf, "1e2E3g4G5a6A7F8f!");
	/* Flags, width and precision are dropped; a '*' still takes its int. */
	CHECK_INT(snprintf_fn(buf, sizeof buf, "%-+#010.3f|%*.*e|%lld", -1.0, 5, 2, 0.5, -9LL), 6);
	CHECK_STR(buf, "f|e|-9");
}

/* A text longer than INT_MAX cannot be counted in an int: -1 and EOVERFLOW. */
static void check_overflow(void)
{
	char buf[16], *text = (char *)1;
	errno = 0;
	/* Exactly INT_MAX characters still fit the return value, and errno stays 0. */
	CHECK_INT(snprintf_fn(NULL, 0, "%2147483647d", 1), INT_MAX);
	CHECK_INT(errno, 0);
	/* One more character makes INT_MAX + 1, which an int cannot return. */
	CHECK_INT(snprintf_fn(NULL, 0, "%2147483647d%d", 1, 2), -1);
	CHECK_INT(errno, EOVERFLOW);
	/* Three widths plus two bytes wrap a 32-bit count to exactly INT_MAX. */
	errno = 0;
	CHECK_INT(cut(buf, sizeof buf, 8, "ab%2147483647d%2147483647d%2147483647d", 1, 2, 3), -1);
	CHECK_INT(errno, EOVERFLOW);
	/* Text already placed within the limit stays: "ab" and five spaces of the first width, then
	   the terminator. */
	CHECK_STR(buf, "ab     ");
	errno = 0;
	/* On failure, text is set to NULL. */
	CHECK_INT(asprintf_fn(&text, "%2147483647d%2147483647d", 1, 2), -1);
	CHECK(text == NULL);
	CHECK_INT(errno, EOVERFLOW);
	errno = 0;
	FILE *f = tmpfile_for_test();
	CHECK_INT(fprintf_fn(f, "%2147483647d%s", 1, "x"), -1);
	CHECK_INT(errno, EOVERFLOW);
	/* Nothing reaches the stream when the count overflows. */
	CHECK_INT(ftello(f), 0);
	fclose(f);

	/* Widths and precisions written with more digits than 32 bits hold are not wrapped. */
	static const char *const too_wide[] = {
		"%99999999999d", "%4294967297d", "%4294967296c", "%-42949672950x|", "%0099999999999u",
		"%*99999999999d",
	};
	/* Entry 5 consumes an int for '*' before the width digits, hence the extra argument. */
	for (size_t i = 0; i < sizeof too_wide / sizeof too_wide[0]; i++) {
		errno = 0;
		if (i == 5)
			CHECK_INT(snprintf_fn(NULL, 0, too_wide[i], 1, 7), -1);
		else
			CHECK_INT(snprintf_fn(NULL, 0, too_wide[i], 7), -1);
		CHECK_INT(errno, EOVERFLOW);
	}
	errno = 0;
	/* A precision of 2147483648 is one past INT_MAX. The 15 zeros already written within the
	   16-byte buffer stay there. */
	CHECK_INT(snprintf_fn(buf, sizeof buf, "%.2147483648d|", 7), -1);
	CHECK_INT(errno, EOVERFLOW);
	CHECK_STR(buf, "000000000000000");
	errno = 0;
	/* In 32 bits, 4294967296 would wrap to a width of 0; it is refused instead. */
	CHECK_INT(snprintf_fn(NULL, 0, "%4294967296s", "abc"), -1);
	CHECK_INT(errno, EOVERFLOW);
	/* A string's precision only caps how much is taken, so a huge one takes all of "abc". Read as
	   32 bits, 4294967298 would wrap to 2 and print "ab|". */
	CHECK_INT(snprintf_fn(buf, sizeof buf, "%.99999999999s|", "abc"), 4);
	CHECK_STR(buf, "abc|");
	CHECK_INT(snprintf_fn(buf, sizeof buf, "%.4294967298s|", "abc"), 4);
	CHECK_STR(buf, "abc|");
}

int main(void)
{
	check_cases();
	check_cut_and_terminate();
	check_unlimited();
	check_count_stores();
	check_asprintf();
	check_floating();
	check_overflow();
	/* The exit status is 0 only if every check in every group held. */
	return check_done();
}
