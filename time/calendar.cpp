// calendar.cpp: seconds since 1970 to and from the broken-down UTC calendar.
#include <time.h>
#include <errno.h>
#include <limits.h>
#include "time/calendar.h"

namespace ember {

static_assert(days_from_civil(1970, 1, 1) == 0);
static_assert(days_from_civil(2000, 3, 1) == 11017);
static_assert(days_from_civil(1969, 12, 31) == -1);

bool is_leap_year(long long y)
{
	return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int days_in_year_before_month(long long y, int m)
{
	static const unsigned short before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
	// m is 0..11, and the leap day counts only from March on (m > 1); for March 2000 that is 59 +
	// 1 = 60.
	return before[m] + (m > 1 && is_leap_year(y));
}

long long tm_to_seconds(const struct tm *tm)
{
	long long mon = tm->tm_mon;
	// floor_div folds any tm_mon into the year: 13 gives the next year's February, and -1 gives
	// the previous year's December (floor_div(-1, 12) is -1, then mon becomes 11).
	long long year = static_cast<long long>(tm->tm_year) + 1900 + floor_div(mon, 12);
	mon -= floor_div(mon, 12) * 12;
	// An out-of-range tm_mday just adds days, so day 0 is the last day of the month before.
	long long days = days_from_civil(year, static_cast<int>(mon) + 1, 1) + tm->tm_mday - 1;
	return days * seconds_per_day + tm->tm_hour * 3600LL + tm->tm_min * 60LL + tm->tm_sec;
}

bool seconds_to_tm(time_t t, struct tm *tm)
{
	// Flooring keeps secs in 0..86399 before 1970: t = -1 gives days -1 and secs 86399.
	long long days = floor_div(t, seconds_per_day);
	long long secs = t - days * seconds_per_day;

	// The inverse of days_from_civil: 719468 moves day 0 to 0000-03-01, so eras and years start in
	// March.
	long long z = days + 719468;
	long long era = floor_div(z, 146097);
	long long doe = z - era * 146097;
	long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
	long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
	long long mp = (5 * doy + 2) / 153;
	int mday = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
	int mon = static_cast<int>(mp < 10 ? mp + 2 : mp - 10);
	// mp counts months from March; mp 10 and 11 are January and February of the next year.
	long long year = yoe + era * 400 + (mon < 2);

	long long tm_year = year - 1900;
	// The range is checked before any field is written, so on failure *tm is left as it was.
	if (tm_year < INT_MIN || tm_year > INT_MAX) {
		errno = EOVERFLOW;
		return false;
	}
	tm->tm_sec = static_cast<int>(secs % 60);
	tm->tm_min = static_cast<int>(secs / 60 % 60);
	tm->tm_hour = static_cast<int>(secs / 3600);
	tm->tm_mday = mday;
	tm->tm_mon = mon;
	tm->tm_year = static_cast<int>(tm_year);
	long long wday = (days + 4) % 7; // 1970-01-01 was a Thursday
	// % keeps the sign of days, so a date before 1970 gives a negative remainder, which is raised
	// into 0..6.
	tm->tm_wday = static_cast<int>(wday < 0 ? wday + 7 : wday);
	tm->tm_yday = days_in_year_before_month(year, mon) + mday - 1;
	tm->tm_isdst = 0;
	tm->tm_gmtoff = 0;
	tm->tm_zone = "UTC";
	return true;
}

} // namespace ember

extern "C" {

struct tm *gmtime_r(const time_t *t, struct tm *result)
{
	return ember::seconds_to_tm(*t, result) ? result : nullptr;
}

struct tm *gmtime(const time_t *t)
{
	static struct tm result;
	// Every call shares one static result.
	return gmtime_r(t, &result);
}

// Every field may be out of its range; the sum is taken in 64 bits, so only a result whose
// year does not fit tm_year fails.
time_t timegm(struct tm *tm)
{
	time_t t = ember::tm_to_seconds(tm);
	struct tm out;
	if (!ember::seconds_to_tm(t, &out))
		return -1;
	*tm = out;
	return t;
}

}
