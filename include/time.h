/* time.h: clocks, sleeping, and the calendar. Local time follows a POSIX TZ string such as
   "CET-1CEST,M3.5.0,M10.5.0/3"; there is no time-zone database, so without TZ, or with a TZ
   that names a file or starts with ':', local time is UTC. */
#ifndef _TIME_H
#define _TIME_H

#include <bits/null.h>
#include <bits/size_t.h>
#include <bits/time_t.h>
#include <bits/clock_t.h>
#include <bits/clockid_t.h>
#include <bits/timespec.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CLOCK_REALTIME           0
#define CLOCK_MONOTONIC          1
#define CLOCK_PROCESS_CPUTIME_ID 2
#define CLOCK_THREAD_CPUTIME_ID  3
#define CLOCK_MONOTONIC_RAW      4
#define CLOCK_REALTIME_COARSE    5
#define CLOCK_MONOTONIC_COARSE   6
#define CLOCK_BOOTTIME           7
#define CLOCK_REALTIME_ALARM     8
#define CLOCK_BOOTTIME_ALARM     9
#define CLOCK_TAI                11

#define TIMER_ABSTIME 1

/* Broken-down time. tm_gmtoff is the offset east of UTC in seconds and tm_zone the zone's
   name ("UTC" from gmtime). */
struct tm {
	int tm_sec;
	int tm_min;
	int tm_hour;
	int tm_mday;
	int tm_mon;
	int tm_year;
	int tm_wday;
	int tm_yday;
	int tm_isdst;
	long tm_gmtoff;
	const char *tm_zone;
};

time_t time(time_t *t);
int clock_gettime(clockid_t clock, struct timespec *ts);
int clock_settime(clockid_t clock, const struct timespec *ts);
/* Returns 0 or the error number itself, not -1. */
int clock_nanosleep(clockid_t clock, int flags, const struct timespec *request,
                    struct timespec *remainder);
/* Measures on the monotonic clock, so setting the time of day does not disturb it. */
int nanosleep(const struct timespec *request, struct timespec *remainder);

/* The calendar, proleptic Gregorian over the whole 64-bit time_t range; a year that does not
   fit tm_year fails with EOVERFLOW. */
struct tm *gmtime(const time_t *t);
struct tm *gmtime_r(const time_t *t, struct tm *result);
/* Local time: each call reads TZ again when it has changed. */
struct tm *localtime(const time_t *t);
struct tm *localtime_r(const time_t *t, struct tm *result);
/* Both normalise the fields they are given (a 32nd of January is the 1st of February) and fill
   in tm_wday and tm_yday. mktime reads them as local time, in summer time when tm_isdst is
   positive, standard time when it is 0, and whichever was in force when it is negative. */
time_t mktime(struct tm *tm);
time_t timegm(struct tm *tm);

/* The zone of TZ: its names (standard, summer), its standard offset in seconds west of UTC,
   and whether it has summer time. tzset reads TZ again. */
extern char *tzname[2];
void tzset(void);
#if !defined(__STRICT_ANSI__) || defined(_XOPEN_SOURCE) || defined(_GNU_SOURCE) || \
    defined(_DEFAULT_SOURCE) || defined(_BSD_SOURCE)
extern long timezone;
extern int daylight;
#endif
/* "Sun Sep 16 01:03:52 1973\n": 26 bytes with the terminator; a year past 9999 or before
   -999 fails with EOVERFLOW. */
char *asctime(const struct tm *tm);
char *asctime_r(const struct tm *tm, char *buf);
char *ctime(const time_t *t);
char *ctime_r(const time_t *t, char *buf);
/* Every conversion of C and POSIX in the C locale, with POSIX's flags and field widths; 0 when
   the text and its terminator do not fit in max bytes. */
size_t strftime(char *s, size_t max, const char *format, const struct tm *tm);
/* The reverse of strftime in the C locale: the POSIX conversions (and %F, %s, %z, %Z, %G, %g,
   %V, %u, %k, %l, %P); returns the end of the text read, or null when it does not match. */
char *strptime(const char *s, const char *format, struct tm *tm);

/* Reads seconds with an optional fraction of up to 9 digits; returns the end of the text read. */
const char *text_to_timespec(const char *s, struct timespec *ts);

#ifdef __cplusplus
}
#endif

#endif
