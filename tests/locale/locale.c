/* The one built-in locale by name and by handle: which names setlocale and newlocale accept,
   the conventions and texts it reports, and the handles of uselocale. */
#include <locale.h>
#include <langinfo.h>
#include <limits.h>
#include <errno.h>
#include <ctype.h>
#include <string.h>
#include "../check.h"

/* Each row gives a category, the name passed to setlocale and the expected answer, where NULL
   means the call fails. A NULL name only asks. "C", "POSIX" and "" are accepted and all report
   "C", so the query rows expect "C" as well. Other spellings, UTF-8 names, a category of -1 and
   LC_ALL + 1 are refused, even when only asking. */
static const struct { int category; const char *name; const char *result; } names[] = {
	{LC_ALL, "C", "C"},
	{LC_ALL, "POSIX", "C"},
	{LC_ALL, "", "C"},
	{LC_CTYPE, "", "C"},
	{LC_MESSAGES, "POSIX", "C"},
	{LC_ALL, NULL, "C"},
	{LC_NUMERIC, NULL, "C"},
	{LC_ALL, "C.UTF-8", NULL},
	{LC_CTYPE, "en_US.UTF-8", NULL},
	{LC_ALL, "c", NULL},
	{LC_ALL, "POSIX ", NULL},
	{-1, "C", NULL},
	{LC_ALL + 1, "C", NULL},
	{LC_ALL + 1, NULL, NULL},
};

/* The last two items lie outside the known ones and must give the empty string rather than a
   failure. */
static const struct { nl_item item; const char *text; } texts[] = {
	{CODESET, "ISO-8859-1"},
	{RADIXCHAR, "."},
	{THOUSEP, ""},
	{D_T_FMT, "%a %b %e %H:%M:%S %Y"},
	{D_FMT, "%m/%d/%y"},
	{T_FMT, "%H:%M:%S"},
	{T_FMT_AMPM, "%I:%M:%S %p"},
	{AM_STR, "AM"},
	{PM_STR, "PM"},
	{DAY_1, "Sunday"},
	{DAY_7, "Saturday"},
	{ABDAY_1, "Sun"},
	{ABDAY_7, "Sat"},
	{MON_1, "January"},
	{MON_12, "December"},
	{ABMON_1, "Jan"},
	{ABMON_12, "Dec"},
	{ERA, ""},
	{ALT_DIGITS, ""},
	{YESEXPR, "^[yY]"},
	{NOEXPR, "^[nN]"},
	{NOSTR + 1, ""},
	{-1, ""},
};

int main(void)
{
	for (size_t i = 0; i < sizeof names / sizeof names[0]; i++)
		CHECK_STR(setlocale(names[i].category, names[i].name), names[i].result);

	/* CHAR_MAX in the numeric members is the C standard's mark for a value that is not available. */
	struct lconv *c = localeconv();
	CHECK_STR(c->decimal_point, ".");
	CHECK_STR(c->thousands_sep, "");
	CHECK_STR(c->grouping, "");
	CHECK_STR(c->currency_symbol, "");
	CHECK_STR(c->negative_sign, "");
	CHECK_INT(c->frac_digits, CHAR_MAX);
	CHECK_INT(c->int_n_sign_posn, CHAR_MAX);

	for (size_t i = 0; i < sizeof texts / sizeof texts[0]; i++)
		CHECK_STR(nl_langinfo(texts[i].item), texts[i].text);

	/* Handles: every accepted name gives a usable one; others fail with their reason. */
	locale_t l = newlocale(LC_ALL_MASK, "", (locale_t)0);
	CHECK(l != (locale_t)0);
	CHECK(newlocale(LC_CTYPE_MASK | LC_NUMERIC_MASK, "POSIX", l) != (locale_t)0);
	errno = 0;
	/* An unknown name fails with ENOENT, while a mask bit beyond LC_ALL_MASK or a null name fails
	   with EINVAL. */
	CHECK(newlocale(LC_ALL_MASK, "de_DE", (locale_t)0) == (locale_t)0);
	CHECK_INT(errno, ENOENT);
	errno = 0;
	CHECK(newlocale(LC_ALL_MASK << 1, "C", (locale_t)0) == (locale_t)0);
	CHECK_INT(errno, EINVAL);
	errno = 0;
	CHECK(newlocale(LC_ALL_MASK, NULL, (locale_t)0) == (locale_t)0);
	CHECK_INT(errno, EINVAL);
	CHECK_STR(nl_langinfo_l(CODESET, l), "ISO-8859-1");
	/* The handle classifies the upper half of the byte range too: 0xC0 is a letter with 0xE0 as
	   its lower case, 0xD7 is not a letter, and 0xA0 is a space. */
	CHECK(isalpha_l(0xC0, l) && !isalpha_l(0xD7, l) && isspace_l(0xA0, l));
	CHECK_INT(toupper_l(0xE0, l), 0xC0);
	CHECK_INT(tolower_l('Q', l), 'q');
	CHECK_INT(strcoll_l("a", "b", l) < 0, 1);

	/* uselocale answers the locale in force before the call; a null argument only asks. */
	CHECK(uselocale((locale_t)0) == LC_GLOBAL_LOCALE);
	CHECK(uselocale(l) == LC_GLOBAL_LOCALE);
	CHECK(uselocale((locale_t)0) == l);
	locale_t d = duplocale(LC_GLOBAL_LOCALE);
	CHECK(d != (locale_t)0 && d != LC_GLOBAL_LOCALE);
	CHECK(uselocale(LC_GLOBAL_LOCALE) == l);
	CHECK(uselocale((locale_t)0) == LC_GLOBAL_LOCALE);
	/* l is released only after the global locale is back in force, since POSIX leaves freeing a
	   locale that uselocale still has in use undefined. */
	freelocale(d);
	freelocale(l);
	return check_done();
}
