/* Wide characters: the classes and case of 0 to 255 are those of the byte functions, every
   other value is in no class; and the wide string and array functions. */
#include <wctype.h>
#include <wchar.h>
#include <ctype.h>
#include <stdlib.h>
#include <errno.h>
#include "../check.h"

/* Each row pairs the byte and wide classifier of one class with the name wctype looks it up by. */
static const struct {
	const char *name;
	int (*byte)(int);
	int (*wide)(wint_t);
} classes[] = {
	{"alnum", isalnum, iswalnum}, {"alpha", isalpha, iswalpha}, {"blank", isblank, iswblank},
	{"cntrl", iscntrl, iswcntrl}, {"digit", isdigit, iswdigit}, {"graph", isgraph, iswgraph},
	{"lower", islower, iswlower}, {"print", isprint, iswprint}, {"punct", ispunct, iswpunct},
	{"space", isspace, iswspace}, {"upper", isupper, iswupper}, {"xdigit", isxdigit, iswxdigit},
};

static const wint_t outside[] = {0x100, 0x3B1, 0x391, 0x20AC, 0xFF21, WEOF};

/* Comparison functions promise only the sign of their result, so it is normalised to -1, 0 or 1. */
static int sign(int v) { return (v > 0) - (v < 0); }

int main(void)
{
	for (size_t k = 0; k < sizeof classes / sizeof classes[0]; k++) {
		wctype_t t = wctype(classes[k].name);
		CHECK(t != 0);
		for (wint_t c = 0; c < 256; c++) {
			/* Only membership in the class is compared, not the nonzero value each classifier
			   returns. */
			int want = classes[k].byte((int)c) != 0;
			CHECK_INT(classes[k].wide(c) != 0, want);
			CHECK_INT(iswctype(c, t) != 0, want);
		}
		for (size_t i = 0; i < sizeof outside / sizeof outside[0]; i++) {
			CHECK_INT(classes[k].wide(outside[i]), 0);
			CHECK_INT(iswctype(outside[i], t), 0);
		}
	}
	/* Class names must match exactly: a capital letter or an empty name gives 0, and descriptor 0
	   matches nothing. */
	CHECK_INT(wctype("Alpha"), 0);
	CHECK_INT(wctype(""), 0);
	CHECK_INT(iswctype(L'a', 0), 0);
	CHECK(iswalpha_l(0xE9, (locale_t)0) && !iswalpha_l(0x3B1, (locale_t)0));

	wctrans_t lower = wctrans("tolower"), upper = wctrans("toupper");
	CHECK(lower && upper && lower != upper);
	CHECK_INT(wctrans("upper"), 0);
	for (wint_t c = 0; c < 256; c++) {
		CHECK_INT(towlower(c), tolower((int)c));
		CHECK_INT(towupper(c), toupper((int)c));
		CHECK_INT(towctrans(c, upper), toupper((int)c));
	}
	/* Values above 255 and WEOF map to themselves, as does any value under descriptor 0. */
	CHECK_INT(towupper(0x3B1), 0x3B1);
	CHECK_INT(towlower(0x391), 0x391);
	CHECK_INT(towupper(WEOF), WEOF);
	CHECK_INT(towctrans(L'a', 0), L'a');

	CHECK_INT(wcwidth(0), 0);
	CHECK_INT(wcwidth(L'a'), 1);
	CHECK_INT(wcwidth(0xE9), 1);
	CHECK_INT(wcwidth(0xA0), 1);
	/* Controls such as '\n' and 0x85 have width -1, and so does 0x4E00, which lies above the byte
	   range. */
	CHECK_INT(wcwidth(L'\n'), -1);
	CHECK_INT(wcwidth(0x85), -1);
	CHECK_INT(wcwidth(0x4E00), -1);
	CHECK_INT(wcswidth(L"abc", 9), 3);
	CHECK_INT(wcswidth(L"abc", 2), 2);
	CHECK_INT(wcswidth(L"a\tb", 9), -1);
	/* wcswidth reads at most n characters; the tab at index 2 lies past the first 2 and is never
	   seen. */
	CHECK_INT(wcswidth(L"ab\tc", 2), 2);

	/* Strings. */
	wchar_t buf[16];
	CHECK_INT(wcslen(L""), 0);
	CHECK_INT(wcslen(L"h\xe9llo"), 5);
	CHECK_INT(wcsnlen(L"hello", 3), 3);
	CHECK_INT(wcsnlen(L"he", 3), 2);
	CHECK(wcscpy(buf, L"ab") == buf && wcscmp(buf, L"ab") == 0);
	CHECK(wcscat(buf, L"cd") == buf && wcscmp(buf, L"abcd") == 0);
	CHECK(wcsncat(buf, L"efgh", 2) == buf && wcscmp(buf, L"abcdef") == 0);
	wmemset(buf, L'z', 16);
	/* wcsncpy pads with nulls up to n and writes nothing past it. With a source longer than n it
	   adds no terminator, so the 0 at buf[3] in the next check is the one left by this call. */
	CHECK(wcsncpy(buf, L"ab", 4) == buf && buf[2] == 0 && buf[3] == 0 && buf[4] == L'z');
	CHECK(wcsncpy(buf, L"abcdef", 3) == buf && buf[2] == L'c' && buf[3] == 0);
	CHECK(wcpcpy(buf, L"xy") == buf + 2);

	/* Comparisons by value: wide characters are unsigned. */
	const wchar_t high[] = {0x80000000, 0};
	CHECK_INT(sign(wcscmp(L"abc", L"abd")), -1);
	CHECK_INT(sign(wcscmp(L"abc", L"ab")), 1);
	/* As a signed 32-bit value 0x80000000 would be negative, so these checks pass only with an
	   unsigned comparison. */
	CHECK_INT(sign(wcscmp(high, L"a")), 1);
	CHECK_INT(sign(wcscmp(L"a", high)), -1);
	CHECK_INT(wcsncmp(L"abc", L"abd", 2), 0);
	CHECK_INT(sign(wcsncmp(L"abc", L"abd", 3)), -1);
	CHECK_INT(wcscasecmp(L"H\xe9LLO", L"h\xc9llo"), 0);
	CHECK_INT(sign(wcscasecmp(L"_", L"a")), 1);
	CHECK_INT(wcsncasecmp(L"ABx", L"aby", 2), 0);
	CHECK_INT(sign(wcsncasecmp(L"ABx", L"aby", 3)), -1);
	CHECK_INT(sign(wmemcmp(high, L"a", 1)), 1);
	CHECK_INT(wmemcmp(L"ab", L"ac", 1), 0);
	CHECK_INT(sign(wcscoll(L"b", L"a")), 1);
	/* The transform leaves the text as it is; with a null buffer and size 0 only the length is
	   returned. */
	CHECK_INT(wcsxfrm(buf, L"abc", 16), 3);
	CHECK_INT(wcscmp(buf, L"abc"), 0);
	CHECK_INT(wcsxfrm(NULL, L"abc", 0), 3);

	const wchar_t *s = L"hello world";
	CHECK(wcschr(s, L'o') == s + 4);
	CHECK(wcschr(s, 0) == s + 11);
	CHECK(wcschr(s, L'z') == NULL);
	CHECK(wcsrchr(s, L'o') == s + 7);
	CHECK(wcsrchr(s, 0) == s + 11);
	CHECK(wcsstr(s, L"wor") == s + 6);
	CHECK(wcsstr(s, L"") == s);
	CHECK(wcsstr(s, L"worlds") == NULL);
	const wchar_t *aaab = L"aaab";
	/* The partial match at index 0 fails on its third character, so the search must restart at
	   index 1. */
	CHECK(wcsstr(aaab, L"aab") == aaab + 1);
	CHECK(wcsstr(L"", L"") != NULL);
	CHECK_INT(wcsspn(s, L"leh"), 4);
	CHECK_INT(wcsspn(s, L""), 0);
	CHECK_INT(wcscspn(s, L" "), 5);
	CHECK_INT(wcscspn(s, L""), 11);
	CHECK(wcspbrk(s, L"wr") == s + 6);
	CHECK(wcspbrk(s, L"") == NULL);
	CHECK(wmemchr(s, L'w', 11) == s + 6);
	CHECK(wmemchr(s, L'w', 6) == NULL);

	/* Leading and repeated delimiters are skipped, and once the text is used up, later calls keep
	   returning NULL. */
	wchar_t text[] = L",,a,b,,c", *save = NULL, *t;
	CHECK((t = wcstok(text, L",", &save)) && wcscmp(t, L"a") == 0);
	CHECK((t = wcstok(NULL, L",", &save)) && wcscmp(t, L"b") == 0);
	CHECK((t = wcstok(NULL, L",", &save)) && wcscmp(t, L"c") == 0);
	CHECK(wcstok(NULL, L",", &save) == NULL);
	CHECK(wcstok(NULL, L",", &save) == NULL);

	wchar_t *copy = wcsdup(L"dup\xff");
	CHECK(copy && wcscmp(copy, L"dup\xff") == 0);
	free(copy);

	wchar_t area[8] = L"abcdefg";
	/* The two moves overlap in opposite directions: the first shifts "abcd" up one place and the
	   second shifts it back down, leaving the d doubled. */
	CHECK(wmemmove(area + 1, area, 4) == area + 1 && wcscmp(area, L"aabcdfg") == 0);
	CHECK(wmemmove(area, area + 1, 4) == area && wcscmp(area, L"abcddfg") == 0);
	/* Only two characters are copied, so area[2] keeps its 'c'. */
	CHECK(wmemcpy(area, L"xyz", 2) == area && area[0] == L'x' && area[2] == L'c');

	/* Numbers: the byte parsers' rules; a character above 255 ends the text. */
	wchar_t *end;
	const wchar_t *n1 = L"  -42\x263A";
	CHECK_INT(wcstol(n1, &end, 10), -42);
	/* Parsing stops at the character above 255, five places in, after the spaces, sign and digits. */
	CHECK(end == n1 + 5);
	const wchar_t *n2 = L"0x1fz";
	/* Base 0 takes the 0x prefix as hexadecimal, so "1f" gives 31 and 'z' ends the number. */
	CHECK_INT(wcstoul(n2, &end, 0), 31);
	CHECK(end == n2 + 4);
	errno = 0;
	/* An overflowing value is clamped to the largest long long, and errno becomes ERANGE. */
	CHECK_INT(wcstoll(L"99999999999999999999", &end, 10), 0x7fffffffffffffffLL);
	CHECK_INT(errno, ERANGE);
	CHECK_INT(wcstoull(L"18446744073709551615", NULL, 10), 18446744073709551615ULL);
	const wchar_t *n3 = L"x";
	CHECK_INT(wcstol(n3, &end, 10), 0);
	/* With no digits, the end pointer is the start of the text. */
	CHECK(end == n3);
	const wchar_t *n4 = L"1.5e3\x100";
	CHECK(wcstod(n4, &end) == 1500.0);
	CHECK(end == n4 + 5);
	CHECK(wcstof(L"0.25", NULL) == 0.25f);
	/* A long number goes beyond the copy kept on the stack. */
	wchar_t longer[200];
	wmemset(longer, L'0', 199);
	longer[198] = L'7';
	longer[199] = 0;
	/* The 198 leading zeros add nothing, leaving 7, with end after all 199 characters. */
	CHECK_INT(wcstol(longer, &end, 10), 7);
	CHECK(end == longer + 199);
	return check_done();
}
