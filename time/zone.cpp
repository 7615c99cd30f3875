// zone.cpp: the local time zone, read from a POSIX TZ string, and the local calendar.
#include <time.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include "time/calendar.h"

namespace {

// When a rule's change happens: on day Jn (1..365, no February 29), on day n (0..365), or on
// day d (0 Sunday) of week w (1..4, 5 the last) of month m; at time seconds of local time.
struct zone_rule {
	char kind; // 'J', 'n' or 'M'
	int day, week, month;
	long time;
};

// Long enough for any name a zone string gives; a longer one makes the string unusable.
constexpr int ZONE_NAME_SIZE = 16;

struct zone {
	long std_west, dst_west;
	bool has_dst;
	zone_rule start, end;
	char std_name[ZONE_NAME_SIZE], dst_name[ZONE_NAME_SIZE];
};

zone current = {0, 0, false, {}, {}, "UTC", "UTC"};

// The TZ text the zone was read from; a longer one is read again on every call.
char last_tz[64];
bool last_tz_valid;

bool is_alpha(char c)
{
	return static_cast<unsigned>((c | 0x20) - 'a') < 26;
}

bool is_digit(char c)
{
	return static_cast<unsigned>(c - '0') < 10;
}

// A name of three or more letters, or any such run of letters, digits, '+' and '-' in <>.
bool read_name(const char *&p, char *out)
{
	const char *start = p;
	size_t n;
	if (*p == '<') {
		start = ++p;
		while (is_alpha(*p) || is_digit(*p) || *p == '+' || *p == '-')
			p++;
		if (*p != '>')
			return false;
		n = static_cast<size_t>(p++ - start);
	} else {
		while (is_alpha(*p))
			p++;
		n = static_cast<size_t>(p - start);
	}
	if (n < 3 || n >= ZONE_NAME_SIZE)
		return false;
	memcpy(out, start, n);
	out[n] = 0;
	return true;
}

// Up to max_digits decimal digits, at least one, into value.
bool read_number(const char *&p, int max_digits, long &value)
{
	value = 0;
	int n = 0;
	for (; n < max_digits && is_digit(*p); n++)
		value = value * 10 + (*p++ - '0');
	return n > 0;
}

// [+|-]hh[:mm[:ss]] in seconds; hours up to max_hours.
bool read_time(const char *&p, long max_hours, long &seconds)
{
	long sign = 1, hours, minutes = 0, secs = 0;
	if (*p == '+' || *p == '-')
		sign = *p++ == '-' ? -1 : 1;
	if (!read_number(p, 3, hours) || hours > max_hours)
		return false;
	if (*p == ':') {
		p++;
		if (!read_number(p, 2, minutes) || minutes > 59)
			return false;
		if (*p == ':') {
			p++;
			if (!read_number(p, 2, secs) || secs > 59)
				return false;
		}
	}
	seconds = sign * (hours * 3600 + minutes * 60 + secs);
	return true;
}

// Jn, n or Mm.w.d, then an optional /time (which may be negative or past 24 hours).
bool read_rule(const char *&p, zone_rule &rule)
{
	long a, b, c;
	if (*p == 'J') {
		p++;
		if (!read_number(p, 3, a) || a < 1 || a > 365)
			return false;
		rule = {'J', static_cast<int>(a), 0, 0, 7200};
	} else if (*p == 'M') {
		p++;
		if (!read_number(p, 2, a) || a < 1 || a > 12 || *p++ != '.' ||
		    !read_number(p, 1, b) || b < 1 || b > 5 || *p++ != '.' ||
		    !read_number(p, 1, c) || c > 6)
			return false;
		rule = {'M', static_cast<int>(c), static_cast<int>(b), static_cast<int>(a), 7200};
	} else {
		if (!read_number(p, 3, a) || a > 365)
			return false;
		rule = {'n', static_cast<int>(a), 0, 0, 7200};
	}
	if (*p == '/') {
		p++;
		return read_time(p, 167, rule.time);
	}
	return true;
}

// std offset [dst [offset] [,start[/time],end[/time]]]; false for anything else, a file
// name or a ':' form included.
bool read_zone(const char *p, zone &z)
{
	if (!read_name(p, z.std_name) || !read_time(p, 24, z.std_west))
		return false;
	z.has_dst = false;
	z.dst_west = z.std_west;
	memcpy(z.dst_name, z.std_name, ZONE_NAME_SIZE);
	if (!*p)
		return true;
	if (!read_name(p, z.dst_name))
		return false;
	z.has_dst = true;
	z.dst_west = z.std_west - 3600;
	if (*p && *p != ',' && !read_time(p, 24, z.dst_west))
		return false;
	if (!*p) {
		// No rule given: the changes of the United States since 2007.
		z.start = {'M', 0, 2, 3, 7200};
		z.end = {'M', 0, 1, 11, 7200};
		return true;
	}
	return *p++ == ',' && read_rule(p, z.start) && *p++ == ',' && read_rule(p, z.end) && !*p;
}

// Days since 1970 of the day a rule names in the given year.
long long rule_day(const zone_rule &rule, long long year)
{
	long long first = ember::days_from_civil(year, 1, 1);
	bool leap = ember::is_leap_year(year);
	if (rule.kind == 'J')
		return first + rule.day - 1 + (leap && rule.day >= 60);
	if (rule.kind == 'n')
		return first + rule.day;
	long long month_start = ember::days_from_civil(year, rule.month, 1);
	int month_length = static_cast<int>(ember::days_from_civil(year + (rule.month == 12),
	                                                          rule.month % 12 + 1, 1) - month_start);
	int first_wday = static_cast<int>((month_start + 4) % 7); // 1970-01-01 was a Thursday
	if (first_wday < 0)
		first_wday += 7;
	int mday = 1 + (rule.day - first_wday + 7) % 7 + (rule.week - 1) * 7;
	if (mday > month_length)
		mday -= 7;
	return month_start + mday - 1;
}

// The UTC time at which a rule's change happens in a year, with west the offset in force
// before it.
long long change_at(const zone_rule &rule, long long year, long west)
{
	return rule_day(rule, year) * ember::seconds_per_day + rule.time + west;
}

bool in_dst(time_t t)
{
	if (!current.has_dst)
		return false;
	struct tm local;
	time_t standard;
	if (__builtin_sub_overflow(t, current.std_west, &standard) ||
	    !ember::seconds_to_tm(standard, &local))
		return false;
	long long year = local.tm_year + 1900LL;
	long long start = change_at(current.start, year, current.std_west);
	long long end = change_at(current.end, year, current.dst_west);
	// In the southern hemisphere summer time spans the turn of the year.
	if (start < end)
		return t >= start && t < end;
	return t < end || t >= start;
}

} // namespace

namespace ember {

void refresh_zone()
{
	const char *tz = getenv("TZ");
	if (!tz)
		tz = "";
	size_t length = strlen(tz);
	if (last_tz_valid && length < sizeof last_tz && memcmp(tz, last_tz, length + 1) == 0)
		return;
	last_tz_valid = length < sizeof last_tz;
	if (last_tz_valid)
		memcpy(last_tz, tz, length + 1);
	zone z;
	if (!read_zone(tz, z))
		z = {0, 0, false, {}, {}, "UTC", "UTC"};
	current = z;
	tzname[0] = current.std_name;
	tzname[1] = current.dst_name;
	timezone = current.std_west;
	daylight = current.has_dst;
}

zone_offset zone_at(time_t t)
{
	if (in_dst(t))
		return {current.dst_west, true, current.dst_name};
	return {current.std_west, false, current.std_name};
}

} // namespace ember

extern "C" {

char *tzname[2] = {current.std_name, current.dst_name};
long timezone;
int daylight;

void tzset(void)
{
	ember::refresh_zone();
}

struct tm *localtime_r(const time_t *t, struct tm *result)
{
	ember::refresh_zone();
	ember::zone_offset z = ember::zone_at(*t);
	time_t local;
	if (__builtin_sub_overflow(*t, z.west, &local)) {
		errno = EOVERFLOW;
		return nullptr;
	}
	if (!ember::seconds_to_tm(local, result))
		return nullptr;
	result->tm_isdst = z.dst;
	result->tm_gmtoff = -z.west;
	result->tm_zone = z.name;
	return result;
}

struct tm *localtime(const time_t *t)
{
	static struct tm result;
	return localtime_r(t, &result);
}

// The fields are local time; tm_isdst says which offset they are in, or asks (negative) for
// the one in force then. A time that a change to summer time skips is read in standard time.
time_t mktime(struct tm *tm)
{
	ember::refresh_zone();
	long long local = ember::tm_to_seconds(tm);
	long west = current.std_west;
	if (current.has_dst && tm->tm_isdst > 0)
		west = current.dst_west;
	else if (current.has_dst && tm->tm_isdst < 0 && in_dst(local + current.dst_west))
		west = current.dst_west;
	time_t t;
	if (__builtin_add_overflow(local, west, &t)) {
		errno = EOVERFLOW;
		return -1;
	}
	struct tm out;
	if (!localtime_r(&t, &out))
		return -1;
	*tm = out;
	return t;
}

}
