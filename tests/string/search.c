/* search.c: strcasestr, the version order of strverscmp, mempcpy, and collation in the
   built-in locale (byte order). */
#include <string.h>
#include "check.h"

/* Each library call goes through a pointer that HIDE_FN passes through an empty asm, so the
   compiler cannot fold it into a built-in. Results are checked as offsets or signs rather than raw
   values. strcasestr is driven by a table, strverscmp by ordered lists compared pairwise, and
   mempcpy, strcoll and strxfrm by direct calls on a buffer first filled with 'z'. */
#define HIDE_FN(f) ({ __typeof__(&f) hide_ = &f; __asm__("" : "+r"(hide_)); hide_; })
#define COUNT(a) (sizeof (a) / sizeof (a)[0])

/* Folds any compare result to -1, 0 or 1, so only the sign of strverscmp and strcoll is held to
   the expected answer. */
static int sign(int v)
{
	return (v > 0) - (v < 0);
}

/* at is the match offset, or -1 for no match; the high-byte rows want 0xE9 and 0xC9 to fold
   together but not 0xF7 and 0xD7, and '_' must match only itself. */
static const struct { const char *haystack, *needle; int at; } case_search[] = {
	{"Hello World", "world", 6},
	{"Hello World", "HELLO", 0},
	{"Hello", "", 0},
	{"", "", 0},
	{"", "a", -1},
	{"abc", "abcd", -1},
	{"aAaB", "aab", 1},
	{"x\xc9t\xe9", "\xe9T\xc9", 1},
	{"x\xc9t\xf7", "\xe9T\xd7", -1},
	{"x\xc9t\xe9", "\xc9T\xe9", 1},
	{"a_b", "A_", 0},
	{"aXb", "_", -1},
};

/* Each list is in strverscmp's ascending order, so every earlier text compares below every
   later one and each equals itself. */
static const char *const versions[][10] = {
	{"000", "00", "01", "010", "09", "0", "1", "9", "10", NULL},
	{"a", "a0", "a1", "a2", "a9", "a10", "a11", "a100", NULL},
	{"1.2", "1.9", "1.10", "1.10a", "1.11", "2.0", NULL},
	{"foo.txt", "foo0.txt", "foo1.txt", "foo1a.txt", "foo2.txt", "foo10.txt", NULL},
	{"1.001", "1.01", "1.010", "1.02", "1.1", NULL},
	{"x", "x1", "xa", "y", NULL},
	{"a01", "a1", "a1b", "a1c", NULL},
};

int main(void)
{
	char *(*casestr)(const char *, const char *) = HIDE_FN(strcasestr);
	for (size_t i = 0; i < COUNT(case_search); i++) {
		const char *h = case_search[i].haystack;
		char *found = casestr(h, case_search[i].needle);
		CHECK_INT(found ? found - h : -1, case_search[i].at);
	}

	int (*verscmp)(const char *, const char *) = HIDE_FN(strverscmp);
	for (size_t l = 0; l < COUNT(versions); l++)
		for (size_t i = 0; versions[l][i]; i++)
			for (size_t j = 0; versions[l][j]; j++)
				if (sign(verscmp(versions[l][i], versions[l][j])) != (i > j) - (i < j)) {
					CHECK(!"strverscmp order");
					check_put("    ");
					check_put(versions[l][i]);
					check_put(" against ");
					check_put(versions[l][j]);
					check_put("\n");
				}

	char buf[16];
	void *(*pcpy)(void *, const void *, size_t) = HIDE_FN(mempcpy);
	memset(buf, 'z', sizeof buf);
	CHECK(pcpy(buf, "abc", 3) == buf + 3);
	/* With a count of zero nothing is written and the return is dst itself, so buf[3] keeps its
	   'z'. */
	CHECK(pcpy(buf + 3, "de", 0) == buf + 3);
	CHECK_INT(buf[2], 'c');
	CHECK_INT(buf[3], 'z');

	CHECK_INT(sign(strcoll("abc", "abd")), -1);
	CHECK_INT(sign(strcoll("\xe9", "z")), 1);
	CHECK_INT(strcoll("same", "same"), 0);
	memset(buf, 'z', sizeof buf);
	CHECK_INT(strxfrm(buf, "abc", sizeof buf), 3);
	CHECK_STR(buf, "abc");
	memset(buf, 'z', sizeof buf);
	/* Three bytes cannot hold "abc" plus its NUL, so the needed length comes back and buf[0] stays
	   'z'. */
	CHECK_INT(strxfrm(buf, "abc", 3), 3);
	CHECK_INT(buf[0], 'z');
	/* A null buffer with size zero only asks for the length. */
	CHECK_INT(strxfrm(NULL, "abcdef", 0), 6);
	return check_done();
}
