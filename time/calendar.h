// calendar.h: the calendar arithmetic shared by the time conversions, strftime and strptime.
#ifndef EMBER_TIME_CALENDAR_H
#define EMBER_TIME_CALENDAR_H

#include <time.h>

namespace ember {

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

bool is_leap_year(long long year);
// Days of the year before the first of month (0..11).
int days_in_year_before_month(long long year, int month);
// The seconds since 1970 that the fields name when read as UTC; any field may be out of range.
long long tm_to_seconds(const struct tm *tm);
// Fills every field of *tm as UTC; false with EOVERFLOW when the year does not fit tm_year.
bool seconds_to_tm(time_t t, struct tm *tm);

// The local time zone, from TZ.
struct zone_offset {
	long west;          // seconds to add to local time to get UTC
	bool dst;
	const char *name;
};
// Re-reads TZ when it changed since the last call.
void refresh_zone();
// The offset in force at the UTC time t.
zone_offset zone_at(time_t t);

}

#endif
