/* zone.c: local time from POSIX TZ strings: offsets, quoted names, summer-time rules of every
   form on both hemispheres and at their edges, TZ values that fall back to UTC, tzset's
   variables, mktime in every tm_isdst mode, and strftime's %z and %Z. */
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include "check.h"

#define COUNT(a) (sizeof (a) / sizeof (a)[0])

static const char cet[] = "CET-1CEST,M3.5.0,M10.5.0/3";

/* Local time as "%Y-%m-%d %H:%M:%S %Z %z" and then tm_isdst. */
static const struct { const char *tz; time_t t; const char *want; } rows[] = {
	{ NULL, 1711846800, "2024-03-31 01:00:00 UTC +0000 0" },
	{ "", 1711846800, "2024-03-31 01:00:00 UTC +0000 0" },
	{ "UTC-2", 0, "1970-01-01 02:00:00 UTC +0200 0" },
	{ "UTC+5:30", 0, "1969-12-31 18:30:00 UTC -0530 0" },
	{ "<+03>-3", 0, "1970-01-01 03:00:00 +03 +0300 0" },
	{ "<UTC-8>8", 0, "1969-12-31 16:00:00 UTC-8 -0800 0" },
	/* Last Sundays of March and October, changing at 02:00 and 03:00 local time. */
	{ cet, 1711846799, "2024-03-31 01:59:59 CET +0100 0" },
	{ cet, 1711846800, "2024-03-31 03:00:00 CEST +0200 1" },
	{ cet, 1729990799, "2024-10-27 02:59:59 CEST +0200 1" },
	{ cet, 1729990800, "2024-10-27 02:00:00 CET +0100 0" },
	{ cet, 1719792000, "2024-07-01 02:00:00 CEST +0200 1" },
	/* Summer time without rules: second Sunday of March, first of November. */
	{ "EST5EDT", 1710053999, "2024-03-10 01:59:59 EST -0500 0" },
	{ "EST5EDT", 1710054000, "2024-03-10 03:00:00 EDT -0400 1" },
	{ "EST5EDT", 1730613599, "2024-11-03 01:59:59 EDT -0400 1" },
	{ "EST5EDT", 1730613600, "2024-11-03 01:00:00 EST -0500 0" },
	/* Southern summer spans the turn of the year. */
	{ "AEST-10AEDT,M10.1.0,M4.1.0/3", 1705276800, "2024-01-15 11:00:00 AEDT +1100 1" },
	{ "AEST-10AEDT,M10.1.0,M4.1.0/3", 1719792000, "2024-07-01 10:00:00 AEST +1000 0" },
	{ "AEST-10AEDT,M10.1.0,M4.1.0/3", 1712419199, "2024-04-07 02:59:59 AEDT +1100 1" },
	{ "AEST-10AEDT,M10.1.0,M4.1.0/3", 1712419200, "2024-04-07 02:00:00 AEST +1000 0" },
	/* Jn never counts February 29 (J60 is March 1); n counts from 0 and does. */
	{ "AAA0BBB,J60,J300", 1709258399, "2024-03-01 01:59:59 AAA +0000 0" },
	{ "AAA0BBB,J60,J300", 1709258400, "2024-03-01 03:00:00 BBB +0100 1" },
	{ "AAA0BBB,59,300", 1709171999, "2024-02-29 01:59:59 AAA +0000 0" },
	{ "AAA0BBB,59,300", 1709172000, "2024-02-29 03:00:00 BBB +0100 1" },
	/* An explicit summer offset, and a change at a negative time of day. */
	{ "AAA3BBB1,M3.5.0/-1,M10.5.0", 1711850399, "2024-03-30 22:59:59 AAA -0300 0" },
	{ "AAA3BBB1,M3.5.0/-1,M10.5.0", 1711850400, "2024-03-31 01:00:00 BBB -0100 1" },
	/* Without a zone database, names of files and ':' forms are UTC, as are broken strings. */
	{ ":Europe/Berlin", 1719792000, "2024-07-01 00:00:00 UTC +0000 0" },
	{ "Europe/Berlin", 1719792000, "2024-07-01 00:00:00 UTC +0000 0" },
	{ "/etc/localtime", 1719792000, "2024-07-01 00:00:00 UTC +0000 0" },
	{ "UTC", 1719792000, "2024-07-01 00:00:00 UTC +0000 0" },
	{ "AB-1", 1719792000, "2024-07-01 00:00:00 UTC +0000 0" },
	{ "CET-25", 1719792000, "2024-07-01 00:00:00 UTC +0000 0" },
	{ "CET-1CEST,M3.5.0", 1719792000, "2024-07-01 00:00:00 UTC +0000 0" },
	{ "CET-1CEST,M13.5.0,M10.5.0", 1719792000, "2024-07-01 00:00:00 UTC +0000 0" },
	{ "<+03-3", 1719792000, "2024-07-01 00:00:00 UTC +0000 0" },
};

static void set_tz(const char *tz)
{
	if (tz)
		setenv("TZ", tz, 1);
	else
		unsetenv("TZ");
}

static void local_times(void)
{
	for (size_t i = 0; i < COUNT(rows); i++) {
		char got[64];
		struct tm tm;
		set_tz(rows[i].tz);
		if (!CHECK(localtime_r(&rows[i].t, &tm) == &tm))
			continue;
		size_t n = strftime(got, sizeof got - 2, "%Y-%m-%d %H:%M:%S %Z %z ", &tm);
		got[n] = (char)('0' + tm.tm_isdst);
		got[n + 1] = 0;
		if (!check_report(check_str_eq(got, rows[i].want), __FILE__, __LINE__, "local time")) {
			check_put("    TZ \"");
			check_put(rows[i].tz ? rows[i].tz : "(unset)");
			check_put("\" got \"");
			check_put(got);
			check_put("\"\n");
		}
		/* The fields as localtime gave them lead back to the same time. */
		struct tm copy = tm;
		CHECK_INT(mktime(&copy), rows[i].t);
		CHECK_INT(copy.tm_isdst, tm.tm_isdst);
		/* localtime gives the same, through its own record. */
		struct tm *shared = localtime(&rows[i].t);
		CHECK(shared != NULL && shared->tm_hour == tm.tm_hour && shared->tm_gmtoff == tm.tm_gmtoff);
	}
	unsetenv("TZ");
}

static void variables(void)
{
	static const struct { const char *tz, *std, *dst; long west; int daylight; } zones[] = {
		{ cet, "CET", "CEST", -3600, 1 },
		{ "<+0330>-3:30", "+0330", "+0330", -12600, 0 },
		{ "EST5EDT", "EST", "EDT", 18000, 1 },
		{ ":Europe/Berlin", "UTC", "UTC", 0, 0 },
		{ NULL, "UTC", "UTC", 0, 0 },
	};
	for (size_t i = 0; i < COUNT(zones); i++) {
		set_tz(zones[i].tz);
		tzset();
		CHECK_STR(tzname[0], zones[i].std);
		CHECK_STR(tzname[1], zones[i].dst);
		CHECK_INT(timezone, zones[i].west);
		CHECK_INT(daylight, zones[i].daylight);
	}
}

/* mktime reads the fields as local time: in the zone's summer or standard time as tm_isdst
   says, or as the time then in force when it is negative; a skipped hour counts as standard
   time and is normalised. */
static void making_times(void)
{
	static const struct { int mon, mday, hour, min, isdst; time_t want; const char *after; } cases[] = {
		{ 6, 1, 12, 0, -1, 1719828000, "2024-07-01 12:00 CEST" },
		{ 6, 1, 12, 0, 1, 1719828000, "2024-07-01 12:00 CEST" },
		{ 6, 1, 12, 0, 0, 1719831600, "2024-07-01 13:00 CEST" },
		{ 0, 15, 12, 0, -1, 1705316400, "2024-01-15 12:00 CET" },
		{ 2, 31, 2, 30, -1, 1711848600, "2024-03-31 03:30 CEST" },
		{ 9, 27, 1, 30, 0, 1729989000, "2024-10-27 02:30 CEST" },
		{ 1, 30, 12, 0, -1, 1709290800, "2024-03-01 12:00 CET" },
	};
	set_tz(cet);
	for (size_t i = 0; i < COUNT(cases); i++) {
		struct tm tm;
		memset(&tm, 0, sizeof tm);
		tm.tm_year = 124;
		tm.tm_mon = cases[i].mon;
		tm.tm_mday = cases[i].mday;
		tm.tm_hour = cases[i].hour;
		tm.tm_min = cases[i].min;
		tm.tm_isdst = cases[i].isdst;
		CHECK_INT(mktime(&tm), cases[i].want);
		char got[40];
		strftime(got, sizeof got, "%Y-%m-%d %H:%M %Z", &tm);
		CHECK_STR(got, cases[i].after);
	}
	/* %s is the time the local fields name. */
	time_t t = 1719828000;
	char text[24];
	strftime(text, sizeof text, "%s", localtime(&t));
	CHECK_STR(text, "1719828000");
	/* ctime is local time too. */
	CHECK_STR(ctime(&t), "Mon Jul  1 12:00:00 2024\n");
	unsetenv("TZ");
	CHECK_STR(ctime(&t), "Mon Jul  1 10:00:00 2024\n");
	/* Times at the ends of time_t fail with EOVERFLOW in any zone, never wrap. */
	static const time_t ends[] = { 0x7fffffffffffffffLL, -0x7fffffffffffffffLL - 1 };
	for (size_t i = 0; i < COUNT(ends); i++) {
		struct tm tm;
		errno = 0;
		CHECK(localtime_r(&ends[i], &tm) == NULL);
		CHECK_INT(errno, EOVERFLOW);
	}
	/* gmtime ignores TZ. */
	set_tz(cet);
	struct tm *g = gmtime(&t);
	CHECK(g != NULL && g->tm_hour == 10 && g->tm_gmtoff == 0 && check_str_eq(g->tm_zone, "UTC"));
	unsetenv("TZ");
}

int main(void)
{
	local_times();
	variables();
	making_times();
	return check_done();
}
