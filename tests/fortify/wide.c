/* wide.c: at _FORTIFY_SOURCE 2 the wide-string functions and the multibyte conversions
   check their destination as the byte functions do: a call that fits returns what the plain
   function returns, one that would write past the object ends the process. */
#define _FORTIFY_SOURCE 2
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include "dies.h"

/* There are 36 letters plus the terminator, so WIDE_OF(8) points at L"3456789" and its terminator.
   That is eight wide characters, exactly filling the 8-element destinations below, while
   WIDE_OF(9) needs nine. */
static const wchar_t wide[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
/* A wide string of n - 1 letters: n wide characters with its terminator. */
#define WIDE_OF(n) (wide + sizeof wide / sizeof wide[0] - (n))
/* The program never calls setlocale, so it runs in the C locale, where each of these letters
   converts to one wide character and back. */
static const char bytes[] = "abcdefghijklmnopqrstuvwxyz0123456789";

/* Reading the function's address through a volatile pointer object makes the plain function run
   instead of its checked form. */
#define PLAIN(type, name, args) (*(type (*volatile)args)&name)

static long c_wmemcpy(int plain, size_t n)
{
	wchar_t d[8];
	wchar_t *r = plain ? PLAIN(wchar_t *, wmemcpy, (wchar_t *, const wchar_t *, size_t))(d, wide, n)
	                   : wmemcpy(d, wide, n);
	/* wmemcpy returns its destination, so r - d is 0; the summary covers the n wide characters
	   written. */
	return summary(d, n * sizeof d[0], r - d);
}

static long c_wmemmove(int plain, size_t n)
{
	wchar_t d[8];
	wchar_t *r = plain ? PLAIN(wchar_t *, wmemmove, (wchar_t *, const wchar_t *, size_t))(d, wide, n)
	                   : wmemmove(d, wide, n);
	return summary(d, n * sizeof d[0], r - d);
}

static long c_wmemset(int plain, size_t n)
{
	wchar_t d[8];
	wchar_t *r = plain ? PLAIN(wchar_t *, wmemset, (wchar_t *, wchar_t, size_t))(d, L'q', n) : wmemset(d, L'q', n);
	return summary(d, n * sizeof d[0], r - d);
}

static long c_wcscpy(int plain, size_t n)
{
	wchar_t d[8];
	wchar_t *r = plain ? PLAIN(wchar_t *, wcscpy, (wchar_t *, const wchar_t *))(d, WIDE_OF(n))
	                   : wcscpy(d, WIDE_OF(n));
	return summary(d, n * sizeof d[0], r - d);
}

static long c_wcpcpy(int plain, size_t n)
{
	wchar_t d[8];
	/* wcpcpy returns the position of the terminator it wrote, so r - d is 7 for n 8, where wcscpy
	   gives 0. */
	wchar_t *r = plain ? PLAIN(wchar_t *, wcpcpy, (wchar_t *, const wchar_t *))(d, WIDE_OF(n))
	                   : wcpcpy(d, WIDE_OF(n));
	return summary(d, n * sizeof d[0], r - d);
}

static long c_wcsncpy(int plain, size_t n)
{
	wchar_t d[8];
	/* wcsncpy pads with zero wide characters up to n, so copying the two-letter L"ab" still writes
	   n elements, and 9 runs past d. */
	wchar_t *r = plain ? PLAIN(wchar_t *, wcsncpy, (wchar_t *, const wchar_t *, size_t))(d, L"ab", n)
	                   : wcsncpy(d, L"ab", n);
	return summary(d, n * sizeof d[0], r - d);
}

static long c_wcpncpy(int plain, size_t n)
{
	wchar_t d[8];
	wchar_t *r = plain ? PLAIN(wchar_t *, wcpncpy, (wchar_t *, const wchar_t *, size_t))(d, L"ab", n)
	                   : wcpncpy(d, L"ab", n);
	return summary(d, n * sizeof d[0], r - d);
}

/* L"xy" and n - 3 more letters fill n wide characters. */
static long c_wcscat(int plain, size_t n)
{
	wchar_t d[8] = L"xy";
	wchar_t *r = plain ? PLAIN(wchar_t *, wcscat, (wchar_t *, const wchar_t *))(d, WIDE_OF(n - 2))
	                   : wcscat(d, WIDE_OF(n - 2));
	return summary(d, n * sizeof d[0], r - d);
}

static long c_wcsncat(int plain, size_t n)
{
	wchar_t d[8] = L"xy";
	/* At most n - 3 letters are appended, then a terminator: 2 + (n - 3) + 1 = n elements, so n 9
	   needs nine. */
	wchar_t *r = plain ? PLAIN(wchar_t *, wcsncat, (wchar_t *, const wchar_t *, size_t))(d, wide, n - 3)
	                   : wcsncat(d, wide, n - 3);
	return summary(d, n * sizeof d[0], r - d);
}

/* n is the room left at the end of the record: 1 fits a character, 0 none. */
static long c_wcrtomb(int plain, size_t n)
{
	struct { char pad[3]; char d[1]; } r = {"", ""};
	/* The plain call computes r.d + 1 - n, while the checked call names r.d or r.d + 1 directly.
	   With n 0 the destination sits at the record's end with no room left; with n 1, L'z' becomes
	   one byte in d and the result is 1. */
	size_t k = plain ? PLAIN(size_t, wcrtomb, (char *, wchar_t, mbstate_t *))(r.d + 1 - n, L'z', NULL)
	           : n ? wcrtomb(r.d, L'z', NULL) : wcrtomb(r.d + 1, L'z', NULL);
	return summary(&r, sizeof r, (long)k);
}

static long c_wctomb(int plain, size_t n)
{
	struct { char pad[3]; char d[1]; } r = {"", ""};
	int k = plain ? PLAIN(int, wctomb, (char *, wchar_t))(r.d + 1 - n, L'z') : n ? wctomb(r.d, L'z') : wctomb(r.d + 1, L'z');
	return summary(&r, sizeof r, k);
}

static long c_mbstowcs(int plain, size_t n)
{
	wchar_t d[8];
	size_t r = plain ? PLAIN(size_t, mbstowcs, (wchar_t *, const char *, size_t))(d, bytes, n) : mbstowcs(d, bytes, n);
	/* The 36-letter source is longer than n, so mbstowcs stops after n wide characters without a
	   terminator and returns n. */
	return summary(d, n * sizeof d[0], (long)r);
}

static long c_wcstombs(int plain, size_t n)
{
	char d[8];
	size_t r = plain ? PLAIN(size_t, wcstombs, (char *, const wchar_t *, size_t))(d, wide, n) : wcstombs(d, wide, n);
	return summary(d, n, (long)r);
}

/* The restartable forms also report how far they read. */
static long c_mbsrtowcs(int plain, size_t n)
{
	wchar_t d[8];
	const char *src = bytes;
	size_t r = plain ? PLAIN(size_t, mbsrtowcs, (wchar_t *, const char **, size_t, mbstate_t *))(d, &src, n, NULL)
	                 : mbsrtowcs(d, &src, n, NULL);
	/* The result records both the count and where src stopped: a full destination at n 8 leaves
	   src 8 bytes on, giving 8 * 64 + 8 = 520. */
	return summary(d, n * sizeof d[0], (long)r * 64 + (src - bytes));
}

static long c_mbsnrtowcs(int plain, size_t n)
{
	wchar_t d[8];
	const char *src = bytes;
	/* The limit of 20 source bytes is above 8 or 9, so only the destination size stops the
	   conversion. */
	size_t r = plain ? PLAIN(size_t, mbsnrtowcs, (wchar_t *, const char **, size_t, size_t, mbstate_t *))(
	                           d, &src, 20, n, NULL)
	                 : mbsnrtowcs(d, &src, 20, n, NULL);
	return summary(d, n * sizeof d[0], (long)r * 64 + (src - bytes));
}

static long c_wcsrtombs(int plain, size_t n)
{
	char d[8];
	const wchar_t *src = wide;
	size_t r = plain ? PLAIN(size_t, wcsrtombs, (char *, const wchar_t **, size_t, mbstate_t *))(d, &src, n, NULL)
	                 : wcsrtombs(d, &src, n, NULL);
	return summary(d, n, (long)r * 64 + (src - wide));
}

static long c_wcsnrtombs(int plain, size_t n)
{
	char d[8];
	const wchar_t *src = wide;
	size_t r = plain ? PLAIN(size_t, wcsnrtombs, (char *, const wchar_t **, size_t, size_t, mbstate_t *))(
	                           d, &src, 20, n, NULL)
	                 : wcsnrtombs(d, &src, 20, n, NULL);
	return summary(d, n, (long)r * 64 + (src - wide));
}

/* A member of a record: from level 2 on only the member counts. */
static long c_member(int plain, size_t n)
{
	/* Nine wide characters into name would land in rest, still inside the record, yet the process
	   must end, unlike the level 1 record case. rest's L"tail" enters the summary through sizeof
	   r. */
	struct { wchar_t name[8]; wchar_t rest[8]; } r = {L"", L"tail"};
	wchar_t *e = plain ? PLAIN(wchar_t *, wcscpy, (wchar_t *, const wchar_t *))(r.name, WIDE_OF(n))
	                   : wcscpy(r.name, WIDE_OF(n));
	return summary(&r, sizeof r, e - r.name);
}

/* For wcrtomb and wctomb, fits and overflows are the room left at the record's end, 1 and 0; for
   the others they are elements written. */
static const struct checked_case cases[] = {
	{"wmemcpy", c_wmemcpy, 8, 9},
	{"wmemmove", c_wmemmove, 8, 9},
	{"wmemset", c_wmemset, 8, 9},
	{"wcscpy", c_wcscpy, 8, 9},
	{"wcpcpy", c_wcpcpy, 8, 9},
	{"wcsncpy", c_wcsncpy, 8, 9},
	{"wcpncpy", c_wcpncpy, 8, 9},
	{"wcscat", c_wcscat, 8, 9},
	{"wcsncat", c_wcsncat, 8, 9},
	{"wcrtomb", c_wcrtomb, 1, 0},
	{"wctomb", c_wctomb, 1, 0},
	{"mbstowcs", c_mbstowcs, 8, 9},
	{"wcstombs", c_wcstombs, 8, 9},
	{"mbsrtowcs", c_mbsrtowcs, 8, 9},
	{"mbsnrtowcs", c_mbsnrtowcs, 8, 9},
	{"wcsrtombs", c_wcsrtombs, 8, 9},
	{"wcsnrtombs", c_wcsnrtombs, 8, 9},
	{"wcscpy into a member", c_member, 8, 9},
};

int main(int argc, char **argv)
{
	(void)argc;
	const char *program = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];
	run_cases(program, cases, sizeof cases / sizeof cases[0]);
	return check_done();
}
