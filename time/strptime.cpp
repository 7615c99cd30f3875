// strptime.cpp: calendar times read back from text, in the C locale.
#include <time.h>
#include "ctype/char_class.h"
#include "time/calendar.h"

namespace {

const char *const day_names[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday",
                                  "Friday", "Saturday"};
const char *const month_names[12] = {"January", "February", "March", "April", "May", "June",
                                     "July", "August", "September", "October", "November",
                                     "December"};

// What the conversions read, beyond the fields they store at once: the parts of the year and
// the facts that let the remaining fields be worked out at the end.
struct reading {
	bool century_given, year_in_century_given, year_given;
	int century, year_in_century;
	bool month_given, mday_given, yday_given, wday_given;
	int week, week_kind; // week_kind 'U' (weeks from Sunday) or 'W' (from Monday), 0 for none
	int pm;              // -1 none, 0 am, 1 pm
	bool twelve_hour;
};

bool is_space(unsigned char c)
{
	return ember::char_class(c) & ember::CT_SPACE;
}

const char *skip_space(const char *s)
{
	while (is_space(static_cast<unsigned char>(*s)))
		s++;
	return s;
}

char fold(char c)
{
	return static_cast<char>(static_cast<unsigned>(c - 'A') < 26 ? c | 0x20 : c);
}

// The full or the three-letter form of one of count names, in any case; its index or -1.
int match_name(const char *&s, const char *const *names, int count)
{
	for (int i = 0; i < count; i++) {
		const char *n = names[i];
		int k = 0;
		while (n[k] && fold(s[k]) == fold(n[k]))
			k++;
		if (!n[k] || k >= 3) {
			s += n[k] ? 3 : k;
			return i;
		}
	}
	return -1;
}

// A decimal number of at most digits digits from low to high, after white space; a sign only
// where signed says.
bool read_number(const char *&s, int digits, long low, long high, long &value, bool sign = false)
{
	s = skip_space(s);
	bool negative = false;
	if (sign && (*s == '+' || *s == '-'))
		negative = *s++ == '-';
	long v = 0;
	int n = 0;
	for (; n < digits && static_cast<unsigned>(*s - '0') < 10; n++)
		v = v * 10 + (*s++ - '0');
	if (negative)
		v = -v;
	if (n == 0 || v < low || v > high)
		return false;
	value = v;
	return true;
}

const char *parse(const char *s, const char *f, struct tm *tm, reading &r);

// One conversion c (after '%' and any E or O); the text after it, or null.
const char *convert(const char *s, char c, struct tm *tm, reading &r)
{
	long v;
	switch (c) {
	case 'a': case 'A': {
		int i = match_name(s, day_names, 7);
		if (i < 0)
			return nullptr;
		tm->tm_wday = i;
		r.wday_given = true;
		return s;
	}
	case 'b': case 'B': case 'h': {
		int i = match_name(s, month_names, 12);
		if (i < 0)
			return nullptr;
		tm->tm_mon = i;
		r.month_given = true;
		return s;
	}
	case 'c': return parse(s, "%a %b %e %H:%M:%S %Y", tm, r);
	case 'D': case 'x': return parse(s, "%m/%d/%y", tm, r);
	case 'F': return parse(s, "%Y-%m-%d", tm, r);
	case 'r': return parse(s, "%I:%M:%S %p", tm, r);
	case 'R': return parse(s, "%H:%M", tm, r);
	case 'T': case 'X': return parse(s, "%H:%M:%S", tm, r);
	case 'C':
		if (!read_number(s, 2, 0, 99, v))
			return nullptr;
		r.century = static_cast<int>(v);
		r.century_given = true;
		return s;
	case 'd': case 'e':
		if (!read_number(s, 2, 1, 31, v))
			return nullptr;
		tm->tm_mday = static_cast<int>(v);
		r.mday_given = true;
		return s;
	case 'H': case 'k':
		if (!read_number(s, 2, 0, 23, v))
			return nullptr;
		tm->tm_hour = static_cast<int>(v);
		r.twelve_hour = false;
		return s;
	case 'I': case 'l':
		if (!read_number(s, 2, 1, 12, v))
			return nullptr;
		tm->tm_hour = static_cast<int>(v % 12);
		r.twelve_hour = true;
		return s;
	case 'j':
		if (!read_number(s, 3, 1, 366, v))
			return nullptr;
		tm->tm_yday = static_cast<int>(v - 1);
		r.yday_given = true;
		return s;
	case 'm':
		if (!read_number(s, 2, 1, 12, v))
			return nullptr;
		tm->tm_mon = static_cast<int>(v - 1);
		r.month_given = true;
		return s;
	case 'M':
		if (!read_number(s, 2, 0, 59, v))
			return nullptr;
		tm->tm_min = static_cast<int>(v);
		return s;
	case 'S':
		if (!read_number(s, 2, 0, 60, v))
			return nullptr;
		tm->tm_sec = static_cast<int>(v);
		return s;
	case 'n': case 't':
		return skip_space(s);
	case 'p': case 'P':
		s = skip_space(s);
		if ((fold(s[0]) != 'a' && fold(s[0]) != 'p') || fold(s[1]) != 'm')
			return nullptr;
		r.pm = fold(s[0]) == 'p';
		return s + 2;
	case 'U': case 'W':
		if (!read_number(s, 2, 0, 53, v))
			return nullptr;
		r.week = static_cast<int>(v);
		r.week_kind = c;
		return s;
	case 'V':
		return read_number(s, 2, 1, 53, v) ? s : nullptr;
	case 'g':
		return read_number(s, 2, 0, 99, v) ? s : nullptr;
	case 'G':
		return read_number(s, 4, -9999, 9999, v, true) ? s : nullptr;
	case 'u': case 'w':
		if (!read_number(s, 1, c == 'u', c == 'u' ? 7 : 6, v))
			return nullptr;
		tm->tm_wday = static_cast<int>(v % 7);
		r.wday_given = true;
		return s;
	case 'y':
		if (!read_number(s, 2, 0, 99, v))
			return nullptr;
		r.year_in_century = static_cast<int>(v);
		r.year_in_century_given = true;
		return s;
	case 'Y':
		if (!read_number(s, 4, -9999, 9999, v, true))
			return nullptr;
		tm->tm_year = static_cast<int>(v - 1900);
		r.year_given = true;
		r.century_given = r.year_in_century_given = false;
		return s;
	case 's': {
		s = skip_space(s);
		bool negative = *s == '-';
		if (*s == '-' || *s == '+')
			s++;
		if (static_cast<unsigned>(*s - '0') >= 10)
			return nullptr;
		long long t = 0;
		while (static_cast<unsigned>(*s - '0') < 10)
			t = t * 10 + (*s++ - '0');
		time_t seconds = negative ? -t : t;
		if (!localtime_r(&seconds, tm))
			return nullptr;
		r = reading{};
		r.pm = -1;
		return s;
	}
	case 'z': {
		// Z, or +hh, +hhmm or +hh:mm east of UTC.
		s = skip_space(s);
		if (*s == 'Z') {
			tm->tm_gmtoff = 0;
			return s + 1;
		}
		if (*s != '+' && *s != '-')
			return nullptr;
		long sign = *s++ == '-' ? -1 : 1, hours, minutes = 0;
		if (!read_number(s, 2, 0, 99, hours))
			return nullptr;
		if (*s == ':')
			s++;
		if (static_cast<unsigned>(*s - '0') < 10 && !read_number(s, 2, 0, 59, minutes))
			return nullptr;
		tm->tm_gmtoff = sign * (hours * 3600 + minutes * 60);
		return s;
	}
	case 'Z':
		// A zone's name is taken and passed over: names do not say their offsets.
		s = skip_space(s);
		while (static_cast<unsigned>((*s | 0x20) - 'a') < 26)
			s++;
		return s;
	case '%':
		// Only the '%' itself: white space before it is matched by white space in the format.
		return *s == '%' ? s + 1 : nullptr;
	}
	return nullptr;
}

const char *parse(const char *s, const char *f, struct tm *tm, reading &r)
{
	while (s && *f) {
		unsigned char c = static_cast<unsigned char>(*f++);
		if (is_space(c)) {
			s = skip_space(s);
		} else if (c != '%') {
			if (*s != static_cast<char>(c))
				return nullptr;
			s++;
		} else {
			if (*f == 'E' || *f == 'O')
				f++;
			if (!*f)
				return nullptr;
			s = convert(s, *f++, tm, r);
		}
	}
	return s;
}

int month_length(long long year, int month)
{
	static const unsigned char lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
	return lengths[month] + (month == 1 && ember::is_leap_year(year));
}

// The fields the text gave work out the others: the year from its century and the two
// digits, the hour from am and pm, and the day of the week and of the year from the date
// (or the date from the day of the year, or from a week number and a day of the week).
void complete(struct tm *tm, reading &r)
{
	if (r.twelve_hour && r.pm == 1)
		tm->tm_hour = tm->tm_hour % 12 + 12;
	if (r.century_given || r.year_in_century_given) {
		int century = r.century_given ? r.century : r.year_in_century < 69 ? 20 : 19;
		tm->tm_year = century * 100 + (r.year_in_century_given ? r.year_in_century : 0) - 1900;
		r.year_given = true;
	}
	if (!r.year_given)
		return;
	long long year = tm->tm_year + 1900LL;
	if (!r.mday_given && !r.yday_given && r.week_kind && r.wday_given) {
		long long first = ember::days_from_civil(year, 1, 1);
		int jan1 = static_cast<int>(((first + 4) % 7 + 7) % 7);
		int start = r.week_kind == 'U' ? 0 : 1; // the weekday weeks start on
		int first_week_start = (start - jan1 + 7) % 7;
		int offset = (tm->tm_wday - start + 7) % 7;
		int yday = first_week_start + (r.week - 1) * 7 + offset;
		if (yday >= 0 && yday < 365 + ember::is_leap_year(year)) {
			tm->tm_yday = yday;
			r.yday_given = true;
		}
	}
	if (r.yday_given && !r.mday_given) {
		int month = 0, day = tm->tm_yday;
		while (month < 11 && day >= month_length(year, month))
			day -= month_length(year, month++);
		tm->tm_mon = month;
		tm->tm_mday = day + 1;
		r.month_given = r.mday_given = true;
	}
	if (r.month_given && r.mday_given) {
		long long days = ember::days_from_civil(year, tm->tm_mon + 1, tm->tm_mday);
		tm->tm_wday = static_cast<int>(((days + 4) % 7 + 7) % 7);
		tm->tm_yday = ember::days_in_year_before_month(year, tm->tm_mon) + tm->tm_mday - 1;
	}
}

} // namespace

extern "C" char *strptime(const char *s, const char *format, struct tm *tm)
{
	reading r = {};
	r.pm = -1;
	s = parse(s, format, tm, r);
	if (!s)
		return nullptr;
	complete(tm, r);
	return const_cast<char *>(s);
}
