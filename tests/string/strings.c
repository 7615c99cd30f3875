/* strings.c: string length, search, copy, comparison, spans and tokens. */
#include <string.h>
#include <strings.h>
#include "check.h"

/* Hide values and functions from the compiler so that every call reaches the library rather
   than a built-in that the compiler expands or folds itself. */
#define HIDE(x) ({ __typeof__((x) + 0) hide_ = (x); __asm__("" : "+r"(hide_)); hide_; })
#define HIDE_FN(f) ({ __typeof__(&f) hide_ = &f; __asm__("" : "+r"(hide_)); hide_; })

#define COUNT(a) (sizeof (a) / sizeof (a)[0])

static int sign(int v)
{
	return (v > 0) - (v < 0);
}

static void test_search(void)
{
	static const char s[] = "abcab\xe9";
	CHECK_INT(strlen(HIDE(s)), 6);
	CHECK_INT(strlen(HIDE("")), 0);
	CHECK_INT(strnlen(HIDE(s), HIDE(4)), 4);
	CHECK_INT(strnlen(HIDE(s), HIDE(100)), 6);
	/* strnlen reads no further than max: this area has no terminator at all. */
	static const char unterminated[3] = { 'x', 'y', 'z' };
	CHECK_INT(strnlen(HIDE(unterminated), HIDE(3)), 3);

	CHECK(strchr(HIDE(s), HIDE('b')) == s + 1);
	CHECK(strrchr(HIDE(s), HIDE('b')) == s + 4);
	CHECK(strchr(HIDE(s), HIDE('z')) == NULL);
	CHECK(strrchr(HIDE(s), HIDE('z')) == NULL);
	CHECK(strchr(HIDE(s), HIDE(0)) == s + 6);
	CHECK(strrchr(HIDE(s), HIDE(0)) == s + 6);
	CHECK(strchr(HIDE(s), HIDE(0x1e9)) == s + 5);
	CHECK(strrchr(HIDE(s), HIDE(0xe9)) == s + 5);
}

static void test_copies(void)
{
	char b[12];

	memset(b, 'x', sizeof b);
	CHECK(strcpy(HIDE(b), HIDE("abc")) == b);
	CHECK(memcmp(b, "abc\0x", 5) == 0);
	CHECK(strcat(HIDE(b), HIDE("de")) == b);
	CHECK(memcmp(b, "abcde\0x", 7) == 0);

	memset(b, 'x', sizeof b);
	CHECK(strncpy(HIDE(b), HIDE("ab"), HIDE(5)) == b);
	CHECK(memcmp(b, "ab\0\0\0x", 6) == 0);
	CHECK(strncpy(HIDE(b), HIDE("abcdef"), HIDE(3)) == b);
	CHECK(memcmp(b, "abc\0\0x", 6) == 0);

	/* strncat with n below the source length writes n bytes and a NUL. */
	memset(b, 'x', sizeof b);
	strcpy(b, "ab");
	CHECK(strncat(HIDE(b), HIDE("cdef"), HIDE(2)) == b);
	CHECK(memcmp(b, "abcd\0x", 6) == 0);
	CHECK(strncat(HIDE(b), HIDE("e"), HIDE(5)) == b);
	CHECK(memcmp(b, "abcde\0x", 7) == 0);
	CHECK(strncat(HIDE(b), HIDE("fg"), HIDE(2)) == b);
	CHECK(memcmp(b, "abcdefg\0x", 9) == 0);

	memset(b, 'x', sizeof b);
	CHECK_INT(strlcpy(HIDE(b), HIDE("abcdef"), HIDE(0)), 6);
	CHECK(b[0] == 'x');
	CHECK_INT(strlcpy(HIDE(b), HIDE("abcdef"), HIDE(4)), 6);
	CHECK(memcmp(b, "abc\0x", 5) == 0);
	CHECK_INT(strlcpy(HIDE(b), HIDE("ab"), HIDE(4)), 2);
	CHECK(memcmp(b, "ab\0\0x", 5) == 0);
	CHECK_INT(strlcpy(HIDE(b), HIDE("abc"), HIDE(4)), 3);
	CHECK(memcmp(b, "abc\0x", 5) == 0);

	/* Without a NUL in its first size bytes dst is left alone. */
	memset(b, 'x', sizeof b);
	CHECK_INT(strlcat(HIDE(b), HIDE("abc"), HIDE(5)), 8);
	CHECK(memcmp(b, "xxxxxx", 6) == 0);
	CHECK_INT(strlcat(HIDE(b), HIDE("abc"), HIDE(0)), 3);
	strcpy(b, "ab");
	CHECK_INT(strlcat(HIDE(b), HIDE("cdef"), HIDE(5)), 6);
	CHECK(memcmp(b, "abcd\0", 5) == 0);
	strcpy(b, "ab");
	CHECK_INT(strlcat(HIDE(b), HIDE("cd"), HIDE(8)), 4);
	CHECK(memcmp(b, "abcd\0", 5) == 0);
	strcpy(b, "ab");
	CHECK_INT(strlcat(HIDE(b), HIDE("cd"), HIDE(3)), 4);
	CHECK(memcmp(b, "ab\0", 3) == 0);
}

static void test_compare(void)
{
	static const struct { const char *a, *b; size_t n; int cmp, ncmp, casecmp, ncasecmp; } cases[] = {
		{ "abc", "abc", 9, 0, 0, 0, 0 },
		{ "abc", "abd", 2, 'c' - 'd', 0, 'C' - 'D', 0 },
		{ "ab", "abc", 3, -'c', -'c', -'C', -'C' },
		{ "abc", "ab", 9, 'c', 'c', 'C', 'C' },
		{ "", "", 1, 0, 0, 0, 0 },
		{ "x", "y", 0, -1, 0, -1, 0 },
		{ "ABC", "abc", 9, 'A' - 'a', 'A' - 'a', 0, 0 },
		{ "aBcD", "AbCe", 4, 'a' - 'A', 'a' - 'A', 'D' - 'E', 'D' - 'E' },
		/* Folding goes to upper case: '_' (0x5F) is above 'a' (0x41 folded). */
		{ "_", "a", 1, '_' - 'a', '_' - 'a', '_' - 'A', '_' - 'A' },
		{ "[", "A", 1, '[' - 'A', '[' - 'A', '[' - 'A', '[' - 'A' },
		/* Unsigned bytes. */
		{ "\x80", "\x7f", 1, 1, 1, 1, 1 },
		{ "a", "\xff", 1, 'a' - 0xFF, 'a' - 0xFF, 'A' - 0xFF, 'A' - 0xFF },
		/* The upper half folds too; 0xF7 is a sign, and 0xDF and 0xFF are letters without an
		   upper-case partner, so they stay apart from the sign 0xBF and from each other. */
		{ "\xe9t\xe9", "\xc9T\xc9", 3, 0x20, 0x20, 0, 0 },
		{ "\xfe\xe0", "\xde\xc0", 2, 0x20, 0x20, 0, 0 },
		{ "\xf7", "\xd7", 1, 0x20, 0x20, 0x20, 0x20 },
		{ "\xdf", "\xbf", 1, 0x20, 0x20, 0x20, 0x20 },
		{ "\xff", "\xdf", 1, 0x20, 0x20, 0x20, 0x20 },
		{ "\xdf\xff", "\xdf\xff", 2, 0, 0, 0, 0 },
		/* strncmp stops at the NUL of a, also when bytes behind it would differ. */
		{ "a\0x", "a\0y", 3, 0, 0, 0, 0 },
	};
	for (size_t i = 0; i < COUNT(cases); i++) {
		const char *a = HIDE(cases[i].a), *b = HIDE(cases[i].b);
		size_t n = HIDE(cases[i].n);
		CHECK_INT(strcmp(a, b), cases[i].cmp);
		CHECK_INT(strncmp(a, b, n), cases[i].ncmp);
		CHECK_INT(strcasecmp(a, b), cases[i].casecmp);
		CHECK_INT(strncasecmp(a, b, n), cases[i].ncasecmp);
		CHECK_INT(sign(strcmp(b, a)), -sign(cases[i].cmp));
	}
	CHECK(strcasecmp(HIDE("_"), HIDE("a")) > 0);
	CHECK_INT(strcasecmp(HIDE("ABC"), HIDE("abc")), 0);
}

static void test_spans(void)
{
	static const struct { const char *s, *set; size_t spn, cspn; } cases[] = {
		{ "abcde", "ba", 2, 0 },
		{ "abcde", "dc", 0, 2 },
		{ "abcde", "", 0, 5 },
		{ "", "abc", 0, 0 },
		{ "aaa", "a", 3, 0 },
		{ "xyz", "abc", 0, 3 },
		{ "\xe9\xe9-x", "\xe9", 2, 0 },
		{ "--\xe9x", "\xe9", 0, 2 },
	};
	for (size_t i = 0; i < COUNT(cases); i++) {
		const char *s = HIDE(cases[i].s), *set = HIDE(cases[i].set);
		CHECK_INT(strspn(s, set), cases[i].spn);
		CHECK_INT(strcspn(s, set), cases[i].cspn);
		CHECK(strpbrk(s, set) == (s[cases[i].cspn] ? s + cases[i].cspn : NULL));
	}
	CHECK(strpbrk(HIDE("abc"), HIDE("")) == NULL);
}

static void test_tokens(void)
{
	char b[16];
	char *p;

	strcpy(b, ",a");
	p = b;
	CHECK_STR(strsep(HIDE(&p), HIDE(",")), "");
	CHECK_STR(strsep(&p, ","), "a");
	CHECK(p == NULL);
	CHECK(strsep(&p, ",") == NULL);

	strcpy(b, "a;b,,c");
	p = b;
	CHECK_STR(strsep(&p, ",;"), "a");
	CHECK_STR(strsep(&p, ",;"), "b");
	CHECK_STR(strsep(&p, ",;"), "");
	CHECK_STR(strsep(&p, ",;"), "c");
	CHECK(p == NULL);

	/* strtok with no string given yet has nothing pending. */
	CHECK(strtok(NULL, ",") == NULL);

	memcpy(b, "a,,b\0zz", 8);
	CHECK(strtok(HIDE(b), HIDE(",")) == b);
	CHECK(strtok(NULL, ",") == b + 3);
	CHECK(strtok(NULL, ",") == NULL);
	CHECK(strtok(NULL, ",") == NULL);
	CHECK(memcmp(b, "a\0\0b\0zz", 8) == 0);

	/* Leading and trailing delimiters are skipped; the delimiter set may change per call. */
	strcpy(b, " ,x y, z ,");
	CHECK_STR(strtok(b, " ,"), "x");
	CHECK_STR(strtok(NULL, ","), "y");
	CHECK_STR(strtok(NULL, " ,"), "z");
	CHECK(strtok(NULL, " ,") == NULL);

	strcpy(b, ",,,");
	CHECK(strtok(b, ",") == NULL);

	/* Two strtok_r walks interleave without disturbing each other or strtok. */
	char one[] = "1 2", two[] = "a:b", three[] = "p q";
	char *s1, *s2;
	CHECK_STR(strtok(three, " "), "p");
	CHECK_STR(strtok_r(one, " ", &s1), "1");
	CHECK_STR(strtok_r(two, ":", &s2), "a");
	CHECK_STR(strtok_r(NULL, " ", &s1), "2");
	CHECK_STR(strtok_r(NULL, ":", &s2), "b");
	CHECK(strtok_r(NULL, " ", &s1) == NULL);
	CHECK(s1 == NULL);
	CHECK_STR(strtok(NULL, " "), "q");
}

static void test_ffs(void)
{
	static const struct { int v, bit; } cases[] = {
		{ 0, 0 }, { 1, 1 }, { 2, 2 }, { 12, 3 }, { -2147483647 - 1, 32 }, { -1, 1 },
	};
	for (size_t i = 0; i < COUNT(cases); i++)
		CHECK_INT(HIDE_FN(ffs)(cases[i].v), cases[i].bit);
}

int main(void)
{
	test_search();
	test_copies();
	test_compare();
	test_spans();
	test_tokens();
	test_ffs();
	return check_done();
}
