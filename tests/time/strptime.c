/* strptime.c: calendar times read back from text: every POSIX conversion and the common
   additions, names in any case, twelve-hour clocks, two-digit years and centuries, dates
   worked out from day and week numbers, where reading stops, and texts that do not match. */
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include "check.h"

#define COUNT(a) (sizeof (a) / sizeof (a)[0])

/* Each row starts from 2000-01-01 00:00:00 (with 9 in tm_wday and tm_yday, which only a
   conversion or a full date with its day changes); rest is what strptime leaves unread, NULL for a
   failure; want is "%Y-%m-%d %H:%M:%S %w %j" of the result. */
static const struct { const char *text, *format, *rest, *want; } rows[] = {
	{ "2024-02-29 13:05:09", "%Y-%m-%d %H:%M:%S", "", "2024-02-29 13:05:09 4 060" },
	{ "Thu Feb 29 13:05:09 2024", "%c", "", "2024-02-29 13:05:09 4 060" },
	{ "02/29/24", "%D", "", "2024-02-29 00:00:00 4 060" },
	{ "02/29/24", "%x", "", "2024-02-29 00:00:00 4 060" },
	{ "2024-02-29", "%F", "", "2024-02-29 00:00:00 4 060" },
	{ "13:05:09", "%T", "", "2000-01-01 13:05:09 9 010" },
	{ "13:05", "%R", "", "2000-01-01 13:05:00 9 010" },
	{ "  29 february 2024", "%d %B %Y", "", "2024-02-29 00:00:00 4 060" },
	{ "29FEB2024", "%d%b%Y", "", "2024-02-29 00:00:00 4 060" },
	{ "Sept", "%b", "t", "2000-09-01 00:00:00 9 010" },
	{ "mon", "%a", "", "2000-01-01 00:00:00 1 010" },
	{ "SATURDAY x", "%A", " x", "2000-01-01 00:00:00 6 010" },
	/* Twelve-hour clocks. */
	{ "12:30:00 AM", "%r", "", "2000-01-01 00:30:00 9 010" },
	{ "12:30:00 PM", "%r", "", "2000-01-01 12:30:00 9 010" },
	{ "01:05:09 pm", "%I:%M:%S %p", "", "2000-01-01 13:05:09 9 010" },
	{ "pm 3", "%p %I", "", "2000-01-01 15:00:00 9 010" },
	{ "7:5", "%H:%M", "", "2000-01-01 07:05:00 9 010" },
	/* Two-digit years: 69 to 99 in the 1900s, 00 to 68 in the 2000s; a century. */
	{ "69", "%y", "", "1969-01-01 00:00:00 9 010" },
	{ "68", "%y", "", "2068-01-01 00:00:00 9 010" },
	{ "1999", "%C%y", "", "1999-01-01 00:00:00 9 010" },
	{ "19", "%C", "", "1900-01-01 00:00:00 9 010" },
	{ "-44", "%Y", "", "-44-01-01 00:00:00 9 010" },
	/* The date from the day of the year, or from a week number and a weekday. */
	{ "060 2024", "%j %Y", "", "2024-02-29 00:00:00 4 060" },
	{ "366 2024", "%j %Y", "", "2024-12-31 00:00:00 2 366" },
	{ "08 4 2024", "%U %w %Y", "", "2024-02-29 00:00:00 4 060" },
	{ "09 4 2024", "%W %u %Y", "", "2024-02-29 00:00:00 4 060" },
	{ "01 1 2023", "%U %w %Y", "", "2023-01-02 00:00:00 1 002" },
	{ "00 1 2024", "%U %w %Y", "", "2024-01-01 00:00:00 1 001" },
	/* White space, %n, %t, %% and the E and O modifiers. */
	{ "5 %", "%d %%", "", "2000-01-05 00:00:00 9 010" },
	{ "5\t\n 6", "%d%n%m", "", "2000-06-05 00:00:00 9 010" },
	{ "2024 02", "%EY %Om", "", "2024-02-01 00:00:00 9 010" },
	/* Reading stops where the format ends. */
	{ "2024-02-29 rest", "%Y-%m-%d", " rest", "2024-02-29 00:00:00 4 060" },
	{ "20240229", "%Y%m%d", "", "2024-02-29 00:00:00 4 060" },
	{ "12345", "%Y", "5", "1234-01-01 00:00:00 9 010" },
	/* Texts that do not match. */
	{ "2024/02", "%Y-%m", NULL, NULL },
	{ "13", "%m", NULL, NULL },
	{ "0", "%m", NULL, NULL },
	{ "32", "%d", NULL, NULL },
	{ "24", "%H", NULL, NULL },
	{ "0", "%I", NULL, NULL },
	{ "60", "%M", NULL, NULL },
	{ "367", "%j", NULL, NULL },
	{ "Fri", "%b", NULL, NULL },
	{ "Ju", "%b", NULL, NULL },
	{ "x", "%d", NULL, NULL },
	{ "", "%d", NULL, NULL },
	{ "5", "%d %", NULL, NULL },
	{ "5 %", "%d%%", NULL, NULL },
	{ "5", "%q", NULL, NULL },
	{ "10 ZM", "%I %p", NULL, NULL },
	{ "-5", "%d", NULL, NULL },
};

static void table(void)
{
	for (size_t i = 0; i < COUNT(rows); i++) {
		struct tm tm;
		memset(&tm, 0, sizeof tm);
		tm.tm_year = 100;
		tm.tm_mday = 1;
		tm.tm_wday = 9;
		tm.tm_yday = 9;
		char *end = strptime(rows[i].text, rows[i].format, &tm);
		char got[64] = "";
		if (end)
			strftime(got, sizeof got, "%Y-%m-%d %H:%M:%S %w %j", &tm);
		int ok = rows[i].rest ? end && check_str_eq(end, rows[i].rest) &&
		                        check_str_eq(got, rows[i].want)
		                      : end == NULL;
		if (!check_report(ok, __FILE__, __LINE__, "strptime as in the table")) {
			check_put("    \"");
			check_put(rows[i].text);
			check_put("\" with \"");
			check_put(rows[i].format);
			check_put(end ? "\": rest \"" : "\": null");
			if (end) {
				check_put(end);
				check_put("\" fields \"");
				check_put(got);
				check_put("\"");
			}
			check_put("\n");
		}
	}
}

static void seconds_and_zones(void)
{
	struct tm tm;
	memset(&tm, 0, sizeof tm);
	unsetenv("TZ");
	CHECK(strptime("1709211909", "%s", &tm) != NULL);
	CHECK_INT(timegm(&tm), 1709211909);
	/* %s gives local time. */
	setenv("TZ", "UTC-2", 1);
	memset(&tm, 0, sizeof tm);
	CHECK(strptime("0", "%s", &tm) != NULL);
	CHECK_INT(tm.tm_hour, 2);
	unsetenv("TZ");

	static const struct { const char *text; long east; } offsets[] = {
		{ "+0530", 19800 }, { "-08:00", -28800 }, { "Z", 0 }, { "+01", 3600 },
	};
	for (size_t i = 0; i < COUNT(offsets); i++) {
		tm.tm_gmtoff = 12345;
		char *end = strptime(offsets[i].text, "%z", &tm);
		CHECK(end != NULL && *end == 0);
		CHECK_INT(tm.tm_gmtoff, offsets[i].east);
	}
	CHECK(strptime("0530", "%z", &tm) == NULL);
	/* A zone name is passed over. */
	char *end = strptime("12 CEST x", "%H %Z", &tm);
	CHECK(end != NULL && check_str_eq(end, " x"));
}

int main(void)
{
	table();
	seconds_and_zones();
	return check_done();
}
