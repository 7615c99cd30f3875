/* scanf.c: formatted input from strings: results, integer and string conversions, scan sets,
   size classes, %n, suppression, field widths that bound every store, and input read no
   further than its terminator. */
#include <stdio.h>
#include <stdarg.h>
#include <string.h>
#include <stdint.h>
#include <sys/mman.h>
#include "check.h"

#define COUNT(a) (sizeof (a) / sizeof (a)[0])
#define UNSET 0x5a5a5a5a

/* Called through a pointer: the compiler checks no format here, the odd ones are the point. */
static int (*volatile sscanf_fn)(const char *, const char *, ...) = sscanf;

/* Formats that store up to four ints (integers and %n); unassigned ones keep UNSET. */
static const struct { const char *in, *fmt; int result; int v[4]; } int_cases[] = {
	{ "12", "%d", 1, { 12, UNSET, UNSET, UNSET } },
	{ "", "%d", -1, { UNSET, UNSET, UNSET, UNSET } },
	{ "   ", "%d", -1, { UNSET, UNSET, UNSET, UNSET } },
	{ "x", "%d", 0, { UNSET, UNSET, UNSET, UNSET } },
	/* Input that ends at a literal or %% before any conversion is EOF. */
	{ "", "a", -1, { UNSET, UNSET, UNSET, UNSET } },
	{ "", "x%d", -1, { UNSET, UNSET, UNSET, UNSET } },
	{ "ab", "abc%d", -1, { UNSET, UNSET, UNSET, UNSET } },
	{ "  ", "%%%d", -1, { UNSET, UNSET, UNSET, UNSET } },
	{ "b", "a%d", 0, { UNSET, UNSET, UNSET, UNSET } },
	{ "5", "%dx", 1, { 5, UNSET, UNSET, UNSET } },
	{ "", "", 0, { UNSET, UNSET, UNSET, UNSET } },
	{ "", "%n", 0, { 0, UNSET, UNSET, UNSET } },
	{ "  42", "%d", 1, { 42, UNSET, UNSET, UNSET } },
	{ "\b\t\n\v\f\r\xa0" "7", "%d", 1, { 7, UNSET, UNSET, UNSET } },
	{ "123456", "%3d%d", 2, { 123, 456, UNSET, UNSET } },
	{ "0x1f 017 9", "%i %i %i", 3, { 31, 15, 9, UNSET } },
	{ "-0x10 +010", "%i%i", 2, { -16, 8, UNSET, UNSET } },
	{ "ff FF 0x1f 777", "%x %X %x %o", 4, { 255, 255, 31, 511 } },
	{ "-1", "%u", 1, { -1, UNSET, UNSET, UNSET } },
	/* A sign with no digit after it is no number. */
	{ "-x", "%d", 0, { UNSET, UNSET, UNSET, UNSET } },
	{ "+", "%u", 0, { UNSET, UNSET, UNSET, UNSET } },
	{ "- 5", "%d", 0, { UNSET, UNSET, UNSET, UNSET } },
	{ "-", "%x", 0, { UNSET, UNSET, UNSET, UNSET } },
	{ "+-1", "%i", 0, { UNSET, UNSET, UNSET, UNSET } },
	{ "4 -", "%d %d", 1, { 4, UNSET, UNSET, UNSET } },
	{ "-0", "%d", 1, { 0, UNSET, UNSET, UNSET } },
	{ "abc", "ab%n", 0, { 2, UNSET, UNSET, UNSET } },
	{ "%5", "%%%d", 1, { 5, UNSET, UNSET, UNSET } },
	{ " %5", "%%%d", 1, { 5, UNSET, UNSET, UNSET } },
	{ "7 \t%", "%d%%%n", 1, { 7, 4, UNSET, UNSET } },
	{ "5", "%f", 0, { UNSET, UNSET, UNSET, UNSET } },
	{ "5 6", "%d %e", 1, { 5, UNSET, UNSET, UNSET } },
	{ "1 2 3", "%*d %d %n%d", 2, { 2, 4, 3, UNSET } },
	{ "1 2", "%*d %*d", 0, { UNSET, UNSET, UNSET, UNSET } },
	{ "1", "%*d %d", -1, { UNSET, UNSET, UNSET, UNSET } },
	{ "1", "%d %d", 1, { 1, UNSET, UNSET, UNSET } },
	{ "7,8", "%d,%d", 2, { 7, 8, UNSET, UNSET } },
	{ "7;8", "%d,%d", 1, { 7, UNSET, UNSET, UNSET } },
	{ "7 ,8", "%d ,%d", 2, { 7, 8, UNSET, UNSET } },
	{ "7,  8", "%d,%d", 2, { 7, 8, UNSET, UNSET } },
	{ "12345", "%2d%n", 1, { 12, 2, UNSET, UNSET } },
	{ "5", "%d%n", 1, { 5, 1, UNSET, UNSET } },
	{ "   -12", "%3d", 1, { -12, UNSET, UNSET, UNSET } },
	{ "   -12", "%1d", 0, { UNSET, UNSET, UNSET, UNSET } },
	{ "   -12", "%2d", 1, { -1, UNSET, UNSET, UNSET } },
	{ "12", "%0d", 0, { UNSET, UNSET, UNSET, UNSET } },
	{ "4294967297", "%d", 1, { 1, UNSET, UNSET, UNSET } },
	{ "3 4", "%ld %zd", 2, { 3, 4, UNSET, UNSET } },
	{ "9", "%lhd", 1, { 9, UNSET, UNSET, UNSET } },
	/* A string or set that takes the input's last byte does not end the scan: %n after it
	   still stores, and only a later directive that needs input meets the end. */
	{ "abc", "%*s%n", 0, { 3, UNSET, UNSET, UNSET } },
	{ "ab cd", "%*s%*s %n", 0, { 5, UNSET, UNSET, UNSET } },
	{ "abc", "%*[a-c]%n", 0, { 3, UNSET, UNSET, UNSET } },
	{ "abc", "%*s", 0, { UNSET, UNSET, UNSET, UNSET } },
	{ "abc", "%*sx%n", -1, { UNSET, UNSET, UNSET, UNSET } },
	{ "abc", "%*s%%%n", -1, { UNSET, UNSET, UNSET, UNSET } },
	{ "abc", "%*s%d", -1, { UNSET, UNSET, UNSET, UNSET } },
	{ "abc", "%*s%f", -1, { UNSET, UNSET, UNSET, UNSET } },
	/* %0c takes no byte but still needs input: after a string or set that took the last
	   byte it meets the end, where it elsewhere counts one and stores nothing. */
	{ "abc", "%*s%0c%n", -1, { UNSET, UNSET, UNSET, UNSET } },
	{ "abc", "%*[abc]%*0c%n", -1, { UNSET, UNSET, UNSET, UNSET } },
	{ "ab", "%*c%*c%0c%n", 1, { UNSET, 2, UNSET, UNSET } },
	{ "abc", "%0c%n", 1, { UNSET, 0, UNSET, UNSET } },
	{ "ab", "%*s%n%0c", -1, { 2, UNSET, UNSET, UNSET } },
	/* A conversion left open at the end of the format does nothing. */
	{ "9", "%", 0, { UNSET, UNSET, UNSET, UNSET } },
	{ "9", "%*3", 0, { UNSET, UNSET, UNSET, UNSET } },
	{ "abc", "%*s%*3", -1, { UNSET, UNSET, UNSET, UNSET } },
	{ "abc", "%*s%", -1, { UNSET, UNSET, UNSET, UNSET } },
	{ "abc", "%*[abc]%[ab", -1, { UNSET, UNSET, UNSET, UNSET } },
	{ "abc", "%*s%n%l", -1, { 3, UNSET, UNSET, UNSET } },
};

static void test_int_cases(void)
{
	for (size_t i = 0; i < COUNT(int_cases); i++) {
		int v[4] = { UNSET, UNSET, UNSET, UNSET };
		CHECK_INT(sscanf_fn(int_cases[i].in, int_cases[i].fmt, &v[0], &v[1], &v[2], &v[3]),
		          int_cases[i].result);
		for (int k = 0; k < 4; k++)
			CHECK_INT(v[k], int_cases[i].v[k]);
	}
}

/* Formats that store up to two strings; a null expectation means the buffer was not written. */
static const struct { const char *in, *fmt; int result; const char *a, *b; } str_cases[] = {
	{ "12 abc", "%*d %s", 1, "abc", 0 },
	{ "  hi", "%s", 1, "hi", 0 },
	{ "", "%s", -1, 0, 0 },
	{ "   ", "%s", -1, 0, 0 },
	{ "one two", "%s%s", 2, "one", "two" },
	{ "abcdef", "%3s%s", 2, "abc", "def" },
	{ "ab cd", "%5s %s", 2, "ab", "cd" },
	{ "hello world", "%[^ ] %s", 2, "hello", "world" },
	{ "abcdef", "%3[abcdef]%s", 2, "abc", "def" },
	{ "x", "%[abc]", 0, 0, 0 },
	{ "", "%[abc]", -1, 0, 0 },
	{ "cab!", "%[abc]%s", 2, "cab", "!" },
	{ "key=value", "%[^=]=%s", 2, "key", "value" },
	{ "a-b]c", "%[]a-]%s", 2, "a-", "b]c" },
	{ "]-]x", "%[]-]%s", 2, "]-]", "x" },
	{ "-ab", "%[-a]%s", 2, "-a", "b" },
	{ "ab-", "%[a-]%s", 2, "a", "b-" },
	{ "ab-", "%[ab-]%s", 1, "ab-", 0 },
	{ "ab]c", "%[^]x]%s", 2, "ab", "]c" },
	/* Every '^' before the first member marks the set negated. */
	{ "^^ba", "%[^^a]%s", 2, "^^b", "a" },
	/* A set left open at the end of the format matches nothing. */
	{ "x^", "%[^^]%s", 0, 0, 0 },
	{ "hello42", "%[a-z]%s", 2, "hello", "42" },
	{ "d2c0", "%[a-c0-9]%s", 0, 0, 0 },
	{ "a9c0z", "%[a-c0-9]%s", 2, "a9c0", "z" },
	{ "bdz", "%[a-c-e]%s", 2, "bd", "z" },
	/* A range written backwards takes only its two ends. */
	{ "zamx", "%[z-a]%s", 2, "za", "mx" },
	{ "\xe0\xff\x7fz", "%[\x80-\xff]%s", 2, "\xe0\xff", "\x7fz" },
	{ "abc def", "%*s %s", 1, "def", 0 },
	{ "abc!", "%*[abc]%s", 1, "!", 0 },
	{ "abc", "%*[abc]%s", -1, 0, 0 },
	{ " x", "%[x]", 0, 0, 0 },
	{ "xyz", "%[^a-y]", 0, 0, 0 },
	{ "zyx", "%[^a-x]", 1, "zy", 0 },
};

static void test_str_cases(void)
{
	for (size_t i = 0; i < COUNT(str_cases); i++) {
		char a[16], b[16];
		memset(a, '#', sizeof a);
		memset(b, '#', sizeof b);
		CHECK_INT(sscanf_fn(str_cases[i].in, str_cases[i].fmt, a, b), str_cases[i].result);
		if (str_cases[i].a)
			CHECK_STR(a, str_cases[i].a);
		else
			CHECK_INT(a[0], '#');
		if (str_cases[i].b)
			CHECK_STR(b, str_cases[i].b);
		else
			CHECK_INT(b[0], '#');
	}
}

static void test_chars(void)
{
	char buf[8];
	char ch = '#';

	memset(buf, '#', sizeof buf);
	CHECK_INT(sscanf_fn("abc", "%2c", buf), 1);
	CHECK(memcmp(buf, "ab##", 4) == 0);
	memset(buf, '#', sizeof buf);
	CHECK_INT(sscanf_fn("a", "%2c", buf), -1);
	CHECK(memcmp(buf, "a#", 2) == 0);
	CHECK_INT(sscanf_fn("ab", "%*c%c", &ch), 1);
	CHECK_INT(ch, 'b');
	CHECK_INT(sscanf_fn(" q", "%c", &ch), 1);
	CHECK_INT(ch, ' ');
	CHECK_INT(sscanf_fn(" q", " %c", &ch), 1);
	CHECK_INT(ch, 'q');
	CHECK_INT(sscanf_fn("", "%c", &ch), -1);
	CHECK_INT(sscanf_fn("x", "%*2c"), -1);
	int n = -1;
	CHECK_INT(sscanf_fn("abcd", "%*3c%n", &n), 0);
	CHECK_INT(n, 3);
}

/* Each destination sits between two guards that must stay as they were. */
static void test_size_classes(void)
{
	struct { uint32_t before; signed char v; unsigned char after[3]; uint32_t end; } c;
	struct { uint32_t before; short v; unsigned short after; uint32_t end; } h;
	struct { uint32_t before; long long v; uint32_t after; } ll;
	unsigned char ip[4];
	void *p = 0;

	memset(&c, 0x5a, sizeof c);
	CHECK_INT(sscanf_fn("300", "%hhd", &c.v), 1);
	CHECK_INT(c.v, 44);
	CHECK_INT(c.before, UNSET);
	CHECK_INT(c.after[0], 0x5a);
	CHECK_INT(sscanf_fn("-1", "%hhhd", &c.v), 1);
	CHECK_INT(c.v, -1);
	CHECK_INT(c.after[0], 0x5a);

	memset(&h, 0x5a, sizeof h);
	CHECK_INT(sscanf_fn("70000", "%hd", &h.v), 1);
	CHECK_INT(h.v, 70000 - 65536);
	CHECK_INT(h.before, UNSET);
	CHECK_INT(h.after, 0x5a5a);

	static const char *const wide[] = { "%lld", "%llld", "%Ld", "%jd", "%qd" };
	for (size_t i = 0; i < COUNT(wide); i++) {
		memset(&ll, 0x5a, sizeof ll);
		CHECK_INT(sscanf_fn("-9876543210", wide[i], &ll.v), 1);
		CHECK_INT(ll.v, -9876543210LL);
		CHECK_INT(ll.before, UNSET);
		CHECK_INT(ll.after, UNSET);
	}
	memset(&ll, 0x5a, sizeof ll);
	CHECK_INT(sscanf_fn("18446744073709551615", "%llu", &ll.v), 1);
	CHECK_INT(ll.v, -1);

	CHECK_INT(sscanf_fn("192.168.0.1", "%hhu.%hhu.%hhu.%hhu", &ip[0], &ip[1], &ip[2], &ip[3]), 4);
	CHECK(ip[0] == 192 && ip[1] == 168 && ip[2] == 0 && ip[3] == 1);
	CHECK_INT(sscanf_fn("10.1", "%hhu.%hhu.%hhu.%hhu", &ip[0], &ip[1], &ip[2], &ip[3]), 2);

	CHECK_INT(sscanf_fn("0x1234abcd", "%p", &p), 1);
	CHECK(p == (void *)0x1234abcd);
	CHECK_INT(sscanf_fn("010", "%P", &p), 1);
	CHECK(p == (void *)8);

	memset(&c, 0x5a, sizeof c);
	CHECK_INT(sscanf_fn("abcdef", "abc%hhn", &c.v), 0);
	CHECK_INT(c.v, 3);
	CHECK_INT(c.after[0], 0x5a);
	memset(&ll, 0x5a, sizeof ll);
	CHECK_INT(sscanf_fn("ab", "ab%lln", &ll.v), 0);
	CHECK_INT(ll.v, 2);
	CHECK_INT(ll.after, UNSET);
}

/* %Ns and %N[ store at most N bytes and the terminator, wherever the input goes on. */
static void test_widths_bound_stores(void)
{
	static const struct { const char *in, *fmt, *want; } cases[] = {
		{ "abcdefghij", "%4s", "abcd" },
		{ "abcdefghij", "%4[a-z]", "abcd" },
		{ "abcdefghij", "%4[^ ]", "abcd" },
		{ "ab", "%4s", "ab" },
		{ "abcd", "%4[abcd]", "abcd" },
		{ "a", "%1s", "a" },
		{ "abc", "%1[abc]", "a" },
	};
	for (size_t i = 0; i < COUNT(cases); i++) {
		char buf[12];
		memset(buf, '#', sizeof buf);
		CHECK_INT(sscanf_fn(cases[i].in, cases[i].fmt, buf + 2), 1);
		CHECK_STR(buf + 2, cases[i].want);
		size_t stored = strlen(cases[i].want) + 1;
		for (size_t k = 0; k < sizeof buf; k++)
			if (k < 2 || k >= 2 + stored)
				CHECK_INT(buf[k], '#');
	}
	char buf[4];
	memset(buf, '#', sizeof buf);
	CHECK_INT(sscanf_fn("abc", "%0s", buf), 0);
	CHECK_INT(buf[0], '#');
}

/* Input and format end on the last byte of a page whose successor is not mapped: a read past
   either terminator faults. */
static void test_reads_stop_at_terminator(void)
{
	static const struct { const char *in, *fmt; } cases[] = {
		{ "", "%d" }, { "0", "%i" }, { "0x", "%i" }, { "-", "%d" }, { "  ", "%d" },
		{ "12", "%d%d" }, { "ab", "%s" }, { "ab", "%5s" }, { "ab", "%s%s" },
		{ "ab", "%[a-z]" }, { "ab", "%[^x]" }, { "ab", "%[^x]%[^x]" }, { "", "%[a]" },
		{ "a", "%3c" }, { "a", "%c%c" }, { "ab", "ab%n" }, { "ab", "abc" }, { "a", "a " },
		{ "%", "%%%%" }, { "9", "%" }, { "9", "%5" }, { "9", "%[" }, { "9", "%[^" },
		{ "9", "%[9-" }, { "9", "%[]" }, { "9", "%hh" }, { "", " " },
	};
	char *page = mmap(0, 8192, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	if (!CHECK(page != MAP_FAILED))
		return;
	CHECK_INT(mprotect(page + 4096, 4096, PROT_NONE), 0);
	char *half = page + 2048, *end = page + 4096;
	for (size_t i = 0; i < COUNT(cases); i++) {
		size_t ni = strlen(cases[i].in) + 1, nf = strlen(cases[i].fmt) + 1;
		char *in = half - ni, *fmt = end - nf;
		memcpy(in, cases[i].in, ni);
		memcpy(fmt, cases[i].fmt, nf);
		union { int i[8]; char c[64]; } out[4];
		(void)sscanf_fn(in, fmt, &out[0], &out[1], &out[2], &out[3]);
		in = end - ni;
		memcpy(in, cases[i].in, ni);
		(void)sscanf_fn(in, cases[i].fmt, &out[0], &out[1], &out[2], &out[3]);
		check_total++;
	}
	munmap(page, 8192);
}

static int call_vsscanf(const char *in, const char *fmt, ...)
{
	va_list ap;
	va_start(ap, fmt);
	int r = vsscanf(in, fmt, ap);
	va_end(ap);
	return r;
}

/* Mixed destinations, through both entries. */
static void test_vsscanf(void)
{
	int a = 0, b = 0;
	char s[8];
	CHECK_INT(call_vsscanf("3:x:4", "%d:%[^:]:%d", &a, s, &b), 3);
	CHECK_INT(a, 3);
	CHECK_STR(s, "x");
	CHECK_INT(b, 4);
	CHECK_INT(sscanf_fn("12 abc", "%d %s", &a, s), 2);
	CHECK_INT(a, 12);
	CHECK_STR(s, "abc");
	CHECK_INT(sscanf_fn("  hi", "%s", s), 1);
	CHECK_STR(s, "hi");

	/* The position after a string that ends the input is still reported. */
	int n = -1;
	b = -1;
	CHECK_INT(sscanf_fn("abc", "%s%n", s, &n), 1);
	CHECK_STR(s, "abc");
	CHECK_INT(n, 3);
	n = -1;
	CHECK_INT(sscanf_fn("xy", "%[xy]%n%d", s, &n, &b), 1);
	CHECK_STR(s, "xy");
	CHECK_INT(n, 2);
	CHECK_INT(b, -1);
	n = -1;
	CHECK_INT(sscanf_fn("k=v", "%[^=]=%s%n", s, s + 4, &n), 2);
	CHECK_STR(s + 4, "v");
	CHECK_INT(n, 3);
	/* A %0c after the string meets the end: the string's count stands, nothing more. */
	char c = '#';
	n = -1;
	CHECK_INT(sscanf_fn("abc", "%s%0c%n", s, &c, &n), 1);
	CHECK_STR(s, "abc");
	CHECK_INT(c, '#');
	CHECK_INT(n, -1);
}

int main(void)
{
	test_int_cases();
	test_str_cases();
	test_chars();
	test_size_classes();
	test_widths_bound_stores();
	test_reads_stop_at_terminator();
	test_vsscanf();
	return check_done();
}
