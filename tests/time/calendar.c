/* calendar.c: seconds to the UTC calendar and back, its text forms and strftime. */
#include <time.h>
#include <errno.h>
#include <string.h>
#include "check.h"

#define COUNT(a) (sizeof (a) / sizeof (a)[0])

static const struct {
	time_t t;
	int year, mon, mday, hour, min, sec, wday, yday;
} dates[] = {
	{0, 1970, 1, 1, 0, 0, 0, 4, 0},
	{-1, 1969, 12, 31, 23, 59, 59, 3, 364},
	{-31622400, 1968, 12, 31, 0, 0, 0, 2, 365},
	{68169600, 1972, 2, 29, 0, 0, 0, 2, 59},
	{951782400, 2000, 2, 29, 0, 0, 0, 2, 59},
	{1709211909, 2024, 2, 29, 13, 5, 9, 4, 59},
	{2147483647, 2038, 1, 19, 3, 14, 7, 2, 18},
	{2147483648LL, 2038, 1, 19, 3, 14, 8, 2, 18},
	{4102444800LL, 2100, 1, 1, 0, 0, 0, 5, 0},
	{-2208988800LL, 1900, 1, 1, 0, 0, 0, 1, 0},
	{253402300799LL, 9999, 12, 31, 23, 59, 59, 5, 364},
	{-62135596800LL, 1, 1, 1, 0, 0, 0, 1, 0},
};

static void test_round_trip(void)
{
	for (size_t i = 0; i < COUNT(dates); i++) {
		struct tm tm;
		memset(&tm, 0x55, sizeof tm);
		CHECK(gmtime_r(&dates[i].t, &tm) == &tm);
		CHECK_INT(tm.tm_year + 1900, dates[i].year);
		CHECK_INT(tm.tm_mon + 1, dates[i].mon);
		CHECK_INT(tm.tm_mday, dates[i].mday);
		CHECK_INT(tm.tm_hour * 10000 + tm.tm_min * 100 + tm.tm_sec,
		          dates[i].hour * 10000 + dates[i].min * 100 + dates[i].sec);
		CHECK_INT(tm.tm_wday, dates[i].wday);
		CHECK_INT(tm.tm_yday, dates[i].yday);
		CHECK_INT(tm.tm_isdst, 0);
		CHECK_INT(timegm(&tm), dates[i].t);
		CHECK_INT(mktime(&tm), dates[i].t);
		struct tm local;
		CHECK(localtime_r(&dates[i].t, &local) == &local);
		CHECK_INT(local.tm_yday * 100000LL + local.tm_hour, tm.tm_yday * 100000LL + tm.tm_hour);
	}
	CHECK(gmtime(&dates[5].t) == gmtime(&dates[0].t));
}

static void test_normalise(void)
{
	/* The 32nd of January 2023 is the 1st of February. */
	struct tm tm = {0};
	tm.tm_year = 123, tm.tm_mon = 0, tm.tm_mday = 32;
	CHECK_INT(timegm(&tm), 1675209600);
	CHECK_INT(tm.tm_mon, 1);
	CHECK_INT(tm.tm_mday, 1);
	CHECK_INT(tm.tm_wday, 3);
	CHECK_INT(tm.tm_yday, 31);

	/* One second before 1970, written as second -1 of the first day; month -1 is December. */
	struct tm before = {0};
	before.tm_year = 70, before.tm_mday = 1, before.tm_sec = -1;
	CHECK_INT(mktime(&before), -1);
	CHECK_INT(before.tm_year, 69);
	CHECK_INT(before.tm_mday * 100 + before.tm_hour, 3123);
	struct tm dec = {0};
	dec.tm_year = 100, dec.tm_mon = -1, dec.tm_mday = 1;
	CHECK_INT(timegm(&dec), 944006400);
	CHECK_INT(dec.tm_year * 100 + dec.tm_mon, 9911);

	/* A year beyond tm_year's range fails rather than wrapping. */
	time_t far = 0x7fffffffffffffffLL;
	errno = 0;
	CHECK(gmtime(&far) == NULL);
	CHECK_INT(errno, EOVERFLOW);
	struct tm big = {0};
	big.tm_year = 0x7fffffff, big.tm_mon = 12, big.tm_mday = 1;
	errno = 0;
	CHECK_INT(timegm(&big), -1);
	CHECK_INT(errno, EOVERFLOW);
}

static void test_text(void)
{
	char buf[26];
	time_t t = 1709211909;
	CHECK_STR(ctime_r(&t, buf), "Thu Feb 29 13:05:09 2024\n");
	CHECK_STR(ctime(&dates[0].t), "Thu Jan  1 00:00:00 1970\n");
	struct tm tm;
	gmtime_r(&dates[6].t, &tm);
	CHECK_STR(asctime(&tm), "Tue Jan 19 03:14:07 2038\n");
	/* A year of five digits does not fit the 26 bytes. */
	tm.tm_year = 10000 - 1900;
	errno = 0;
	CHECK(asctime_r(&tm, buf) == NULL);
	CHECK_INT(errno, EOVERFLOW);
}

static void test_strftime(void)
{
	struct tm tm;
	time_t t = 1709211909; /* Thursday 2024-02-29 13:05:09 */
	gmtime_r(&t, &tm);
	static const struct { const char *format, *want; } rows[] = {
		{"%a %A %b %B %h", "Thu Thursday Feb February Feb"},
		{"%c", "Thu Feb 29 13:05:09 2024"},
		{"%C %y %Y %G %g", "20 24 2024 2024 24"},
		{"%d %e %j %m", "29 29 060 02"},
		{"%D|%F|%x", "02/29/24|2024-02-29|02/29/24"},
		{"%H %I %M %S %p", "13 01 05 09 PM"},
		{"%r|%R|%T|%X", "01:05:09 PM|13:05|13:05:09|13:05:09"},
		{"%u %w %U %W %V", "4 4 08 09 09"},
		{"%n%t%%", "\n\t%"},
		{"%z %Z %s", "+0000 UTC 1709211909"},
		{"%Ey %OH %10Y %03e %_5d %-m", "24 13 0000002024 029    29 2"},
		{"%q and %", "%q and %"},
	};
	for (size_t i = 0; i < COUNT(rows); i++) {
		char out[100];
		CHECK_STR((strftime(out, sizeof out, rows[i].format, &tm), out), rows[i].want);
		CHECK_INT(strftime(out, sizeof out, rows[i].format, &tm), strlen(rows[i].want));
	}

	/* ISO 8601 week-based years at the turn of a year, and midnight and noon in 12-hour form. */
	static const struct { time_t t; const char *want; } weeks[] = {
		{1609459200, "2020-W53-5 00 00 12 AM"},  /* 2021-01-01 */
		{1230508800, "2009-W01-1 52 52 12 AM"},  /* 2008-12-29 */
		{1262476800, "2009-W53-7 01 00 12 AM"},  /* 2010-01-03 */
		{1262520000, "2009-W53-7 01 00 12 PM"},  /* 2010-01-03 12:00 */
		{-62135596800LL, "1-W01-1 00 01 12 AM"},
	};
	for (size_t i = 0; i < COUNT(weeks); i++) {
		char out[64];
		gmtime_r(&weeks[i].t, &tm);
		strftime(out, sizeof out, "%G-W%V-%u %U %W %I %p", &tm);
		CHECK_STR(out, weeks[i].want);
	}

	/* Flags and widths of years and centuries: a width counts the sign, and '+' signs a year
	   wider than four digits or a field wider than four (two for a century). */
	static const struct { int year; const char *format, *want; } years[] = {
		{2016, "%+5Y", "+2016"},
		{2016, "%+4Y", "2016"},
		{2016, "%+6Y", "+02016"},
		{2016, "%+3C", "+20"},
		{2016, "%+2C", "20"},
		{2016, "%+11F", "+2016-01-03"},
		{2016, "%+10F", "2016-01-03"},
		{2016, "%12F", "002016-01-03"},
		{2016, "%F", "2016-01-03"},
		{12345, "%F", "+12345-01-03"},
		{12345, "%Y %+Y %C %+C", "12345 +12345 123 +123"},
		{-123, "%F", "-123-01-03"},
		{-123, "%Y|%6Y|%+6Y|%_6Y", "-123|-00123|-00123|  -123"},
		{5, "%F|%-F|%Y", "0005-01-03|5-01-03|5"},
		{2016, "%+5G", "+2015"},
		/* The default two digits of a century count its sign; a width given is the width. */
		{-100, "%C|%_3C|%+3C", "-1| -1|-01"},
		{0, "%C|%1C", "00|0"},
		/* With a width, %F's year is %Y of that width less six, and '+' only when asked. */
		{0, "%3F|%8F", "0-01-03|00-01-03"},
		{10000, "%10F|%3F|%+10F", "10000-01-03|10000-01-03|+10000-01-03"},
		/* Other numbers never take fewer digits than usual for a small width. */
		{2016, "%1j|%1d|%1e|%2j|%1H", "003|03| 3|003|00"},
	};
	for (size_t i = 0; i < COUNT(years); i++) {
		char out[64];
		memset(&tm, 0, sizeof tm);
		tm.tm_year = years[i].year - 1900;
		tm.tm_mday = 3;
		tm.tm_wday = 0;
		tm.tm_yday = 2;
		strftime(out, sizeof out, years[i].format, &tm);
		CHECK_STR(out, years[i].want);
	}

	/* A buffer one byte too small gives 0 and nothing is written past it. */
	char small[11];
	memset(small, '#', sizeof small);
	gmtime_r(&t, &tm);
	CHECK_INT(strftime(small, 10, "%Y-%m-%d", &tm), 0);
	CHECK_INT(small[10], '#');
	CHECK_INT(strftime(small, 11, "%Y-%m-%d", &tm), 10);
	CHECK_STR(small, "2024-02-29");
	CHECK_INT(strftime(small, 0, "", &tm), 0);
	CHECK_INT(strftime(small, 1, "", &tm), 0);
}

int main(void)
{
	test_round_trip();
	test_normalise();
	test_text();
	test_strftime();
	return check_done();
}
