/* memory.c: copying, filling, comparing, exchanging and searching memory areas. */
#include <string.h>
#include <strings.h>
#include "check.h"

/* Hide values and functions from the compiler so that every call reaches the library rather
   than a built-in that the compiler expands or folds itself. */
#define HIDE(x) ({ __typeof__((x) + 0) hide_ = (x); __asm__("" : "+r"(hide_)); hide_; })
#define HIDE_FN(f) ({ __typeof__(&f) hide_ = &f; __asm__("" : "+r"(hide_)); hide_; })

static void test_copies(void)
{
	char b[8];

	/* memcpy walks forward even over an overlap, so the first byte repeats itself. */
	memcpy(b, "abcdefg", 8);
	CHECK(memcpy(HIDE(b + 1), HIDE(b), HIDE(5)) == b + 1);
	CHECK_STR(b, "aaaaaag");

	memcpy(b, "abcdefg", 8);
	CHECK(memmove(HIDE(b + 2), HIDE(b), HIDE(5)) == b + 2);
	CHECK_STR(b, "ababcde");
	memcpy(b, "abcdefg", 8);
	CHECK(memmove(HIDE(b), HIDE(b + 2), HIDE(5)) == b);
	CHECK_STR(b, "cdefgfg");
	memcpy(b, "abcdefg", 8);
	CHECK(memmove(HIDE(b + 1), HIDE(b + 1), HIDE(5)) == b + 1);
	CHECK_STR(b, "abcdefg");
	CHECK(memmove(HIDE(b), HIDE("xy"), HIDE(0)) == b);
	CHECK_STR(b, "abcdefg");

	CHECK(memset(HIDE(b + 1), HIDE(0x141), HIDE(3)) == b + 1);
	CHECK_STR(b, "aAAAefg");
	HIDE_FN(bzero)(b + 2, 2);
	CHECK(b[1] == 'A' && b[2] == 0 && b[3] == 0 && b[4] == 'e');

	/* memccpy stops right after the byte and returns the place behind it in dst. */
	memcpy(b, "-------", 8);
	CHECK(memccpy(HIDE(b), HIDE("ab:cd"), HIDE(':' + 0x100), HIDE(6)) == b + 3);
	CHECK_STR(b, "ab:----");
	CHECK(memccpy(HIDE(b), HIDE("wxyz"), HIDE(':'), HIDE(3)) == NULL);
	CHECK_STR(b, "wxy----");

	char x[] = "12345", y[] = "abcde";
	memxchg(HIDE(x), HIDE(y), HIDE(3));
	CHECK_STR(x, "abc45");
	CHECK_STR(y, "123de");
}

static int sign(int v)
{
	return (v > 0) - (v < 0);
}

static void test_memcmp(void)
{
	static const struct { const char *a, *b; size_t n; int diff; } cases[] = {
		{ "abc", "abd", 3, 'c' - 'd' },
		{ "abc", "abd", 2, 0 },
		{ "abc", "xyz", 0, 0 },
		{ "a\0b", "a\0c", 3, 'b' - 'c' },
		/* Bytes are unsigned: 0xFF is above 0x01. */
		{ "\xff", "\x01", 1, 0xFE },
		{ "\x01", "\xff", 1, -0xFE },
		{ "\x80z", "\x7fz", 2, 1 },
	};
	for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++)
		CHECK_INT(memcmp(HIDE(cases[i].a), HIDE(cases[i].b), HIDE(cases[i].n)), cases[i].diff);
	CHECK(sign(memcmp(HIDE("\xe0"), HIDE("a"), HIDE(1))) > 0);
}

static void test_memchr(void)
{
	static const char s[] = "abcabc\0\xe9x";
	CHECK(memchr(HIDE(s), HIDE('b'), HIDE(9)) == s + 1);
	CHECK(memrchr(HIDE(s), HIDE('b'), HIDE(9)) == s + 4);
	CHECK(memchr(HIDE(s), HIDE('x'), HIDE(9)) == s + 8);
	CHECK(memchr(HIDE(s), HIDE('x'), HIDE(8)) == NULL);
	CHECK(memrchr(HIDE(s), HIDE('a'), HIDE(0)) == NULL);
	CHECK(memchr(HIDE(s), HIDE(0), HIDE(9)) == s + 6);
	/* Only the low 8 bits of the int count. */
	CHECK(memchr(HIDE(s), HIDE(0x1e9), HIDE(9)) == s + 7);
	CHECK(memrchr(HIDE(s), HIDE(-0x17), HIDE(9)) == s + 7);
	CHECK(memrchr(HIDE(s), HIDE('a'), HIDE(9)) == s + 3);
	CHECK(memrchr(HIDE(s), HIDE('a'), HIDE(1)) == s);
}

static void test_memmem(void)
{
	static const struct { const char *h, *n; int at; } cases[] = {
		{ "aaab", "aa", 0 },  { "aaab", "ab", 2 },   { "aab", "ab", 1 },
		{ "aab", "aa", 0 },   { "baa", "aa", 1 },    { "xabab", "ab", 1 },
		{ "abcabd", "abd", 3 }, { "aaaaab", "aab", 3 }, { "abcd", "cd", 2 },
		{ "abcd", "abcd", 0 }, { "abcd", "abce", -1 }, { "abcd", "da", -1 },
		{ "abcd", "d", 3 },   { "abcd", "e", -1 },   { "ab", "abc", -1 },
		{ "xyzzy", "zzy", 2 }, { "xyzzz", "zzy", -1 }, { "ababab", "bab", 1 },
		{ "abcabc", "", 0 },
	};
	for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		const char *h = cases[i].h, *n = cases[i].n;
		const char *want = cases[i].at < 0 ? NULL : h + cases[i].at;
		CHECK(memmem(HIDE(h), HIDE(strlen(h)), HIDE(n), HIDE(strlen(n))) == want);
		CHECK(strstr(HIDE(h), HIDE(n)) == want);
	}
	/* The length bounds the search; an empty needle is found even in nothing. */
	static const char s[] = "abcab";
	CHECK(memmem(HIDE(s), HIDE(4), HIDE("ab"), HIDE(2)) == s);
	CHECK(memmem(HIDE(s + 1), HIDE(3), HIDE("ab"), HIDE(2)) == NULL);
	CHECK(memmem(HIDE(s), HIDE(0), HIDE("x"), HIDE(0)) == s);
	CHECK(memmem(HIDE(s), HIDE(0), HIDE("a"), HIDE(1)) == NULL);
	/* Bytes past a NUL take part. */
	static const char z[] = "a\0bc\0bd";
	CHECK(memmem(HIDE(z), HIDE(7), HIDE("\0bd"), HIDE(3)) == z + 4);
}

int main(void)
{
	test_copies();
	test_memcmp();
	test_memchr();
	test_memmem();
	return check_done();
}
