// calendar.cpp: seconds since 1970 to and from the broken-down UTC calendar.
#include <time.h>
#include <errno.h>
#include <limits.h>
#include "time/calendar.h"

namespace ember {

namespace {

constexpr long long seconds_per_day = 86400;

// Division that rounds towards minus infinity, for dates before 1970 and before year 0.
constexpr long long floor_div(long long a, long long b)
{
	long long q = a / b;
	return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12), counted in 400-year
// eras of 146097 days whose years start in March, so the leap day is the era-year's last.
constexpr long long days_from_civil(long long y, int m, int d)
{
	y -= m <= 2;
	long long era = floor_div(y, 400);
	long long yoe = y - era * 400;                       // 0..399
	long long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
	long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy; // 0..146096
	return era * 146097 + doe - 719468;
}

static_assert(days_from_civil(1970, 1, 1) == 0);
static_assert(days_from_civil(2000, 3, 1) == 11017);
static_assert(days_from_civil(1969, 12, 31) == -1);

} // namespace

bool is_leap_year(long long y)
{
	return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int days_in_year_before_month(long long y, int m)
{
	static const unsigned short before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
	return before[m] + (m > 1 && is_leap_year(y));
}

bool seconds_to_tm(time_t t, struct tm *tm)
{
	long long days = floor_div(t, seconds_per_day);
	long long secs = t - days * seconds_per_day;

	long long z = days + 719468;
	long long era = floor_div(z, 146097);
	long long doe = z - era * 146097;
	long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
	long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
	long long mp = (5 * doy + 2) / 153;
	int mday = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
	int mon = static_cast<int>(mp < 10 ? mp + 2 : mp - 10);
	long long year = yoe + era * 400 + (mon < 2);

	long long tm_year = year - 1900;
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
	return gmtime_r(t, &result);
}

struct tm *localtime_r(const time_t *t, struct tm *result)
{
	return gmtime_r(t, result);
}

struct tm *localtime(const time_t *t)
{
	return gmtime(t);
}

// Every field may be out of its range; the sum is taken in 64 bits, so only a result whose
// year does not fit tm_year fails.
time_t timegm(struct tm *tm)
{
	long long mon = tm->tm_mon;
	long long year = static_cast<long long>(tm->tm_year) + 1900 + ember::floor_div(mon, 12);
	mon -= ember::floor_div(mon, 12) * 12;
	long long days = ember::days_from_civil(year, static_cast<int>(mon) + 1, 1) + tm->tm_mday - 1;
	time_t t = days * ember::seconds_per_day + tm->tm_hour * 3600LL + tm->tm_min * 60LL + tm->tm_sec;
	struct tm out;
	if (!ember::seconds_to_tm(t, &out))
		return -1;
	*tm = out;
	return t;
}

time_t mktime(struct tm *tm)
{
	return timegm(tm);
}

}
