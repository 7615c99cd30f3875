// strftime.cpp: calendar times as text, in the C locale.
#include <time.h>
#include "time/calendar.h"

namespace {

const char *const day_names[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char *const month_names[12] = {"January", "February", "March", "April", "May", "June", "July",
                                     "August", "September", "October", "November", "December"};

// Conversions that stand for a format of their own in the C locale.
struct composite {
	char letter;
	const char *format;
};
constexpr composite composites[] = {
	{'c', "%a %b %e %H:%M:%S %Y"},
	{'D', "%m/%d/%y"},
	{'r', "%I:%M:%S %p"},
	{'R', "%H:%M"},
	{'T', "%H:%M:%S"},
	{'x', "%m/%d/%y"},
	{'X', "%H:%M:%S"},
};

// Numeric conversions: the fewest digits and what pads them when no flag says otherwise.
struct numeric {
	char letter;
	unsigned char digits;
	char pad;
};
constexpr numeric numerics[] = {
	{'C', 2, '0'}, {'d', 2, '0'}, {'e', 2, ' '}, {'g', 2, '0'}, {'G', 1, '0'}, {'H', 2, '0'},
	{'I', 2, '0'}, {'j', 3, '0'}, {'k', 2, ' '}, {'l', 2, ' '}, {'m', 2, '0'}, {'M', 2, '0'},
	{'s', 1, '0'}, {'S', 2, '0'}, {'u', 1, '0'}, {'U', 2, '0'}, {'V', 2, '0'}, {'w', 1, '0'},
	{'W', 2, '0'}, {'y', 2, '0'}, {'Y', 1, '0'},
};

struct output {
	char *s;
	size_t max;
	size_t len;
	bool full;

	void put(char c)
	{
		// One byte is always kept for the terminator.
		if (len + 1 < max)
			s[len++] = c;
		else
			full = true;
	}
	void put(const char *text, size_t n)
	{
		for (size_t i = 0; i < n; i++)
			put(text[i]);
	}
};

size_t length(const char *s)
{
	size_t n = 0;
	while (s[n])
		n++;
	return n;
}

long long floor_div(long long a, long long b)
{
	long long q = a / b;
	return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

long long wrap(long long a, long long b)
{
	return a - floor_div(a, b) * b;
}

// ISO 8601 weeks start on Monday, and week 1 is the one holding the year's first Thursday.
int iso_weeks_in_year(long long year, int jan1_wday)
{
	return jan1_wday == 4 || (jan1_wday == 3 && ember::is_leap_year(year)) ? 53 : 52;
}

void iso_week(const struct tm *tm, long long &year, int &week)
{
	year = tm->tm_year + 1900LL;
	int jan1 = static_cast<int>(wrap(tm->tm_wday - tm->tm_yday, 7));
	int monday_based = static_cast<int>(wrap(tm->tm_wday + 6, 7));
	week = (tm->tm_yday - monday_based + 10) / 7;
	if (week < 1) {
		year--;
		week = iso_weeks_in_year(year, static_cast<int>(wrap(jan1 - (ember::is_leap_year(year) ? 366 : 365), 7)));
	} else if (week > iso_weeks_in_year(year, jan1)) {
		year++;
		week = 1;
	}
}

bool numeric_value(char c, const struct tm *tm, long long &v)
{
	long long year = tm->tm_year + 1900LL;
	int iso;
	switch (c) {
	case 'C': v = floor_div(year, 100); break;
	case 'd': case 'e': v = tm->tm_mday; break;
	case 'g': iso_week(tm, v, iso); v = wrap(v, 100); break;
	case 'G': iso_week(tm, v, iso); break;
	case 'H': case 'k': v = tm->tm_hour; break;
	case 'I': case 'l': v = wrap(tm->tm_hour + 11, 12) + 1; break;
	case 'j': v = tm->tm_yday + 1; break;
	case 'm': v = tm->tm_mon + 1LL; break;
	case 'M': v = tm->tm_min; break;
	case 's': {
		struct tm copy = *tm;
		v = mktime(&copy);
		break;
	}
	case 'S': v = tm->tm_sec; break;
	case 'u': v = wrap(tm->tm_wday + 6, 7) + 1; break;
	case 'U': v = (tm->tm_yday + 7 - tm->tm_wday) / 7; break;
	case 'V': iso_week(tm, v, iso); v = iso; break;
	case 'w': v = tm->tm_wday; break;
	case 'W': v = (tm->tm_yday + 7 - wrap(tm->tm_wday + 6, 7)) / 7; break;
	case 'y': v = wrap(year, 100); break;
	case 'Y': v = year; break;
	default: return false;
	}
	return true;
}

// flag is 0 or one of "0+_-"; width 0 means none, and a width counts the sign. '+' pads with
// zeros like '0' and signs a year that is not negative when it has more than four digits or the
// width is more than four (a century: more than two); '_' pads with blanks and '-' not at all.
void put_number(output &out, long long v, const numeric &n, char flag, size_t width)
{
	char digits[24];
	size_t count = 0;
	unsigned long long u = v < 0 ? 0 - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
	do
		digits[count++] = static_cast<char>('0' + u % 10);
	while (u /= 10);
	char sign = v < 0 ? '-' : 0;
	bool year = n.letter == 'Y' || n.letter == 'G' || n.letter == 'C';
	if (flag == '+' && !sign && year) {
		size_t plain = n.letter == 'C' ? 2 : 4;
		if (count > plain || width > plain)
			sign = '+';
	}
	char pad = flag == '0' || flag == '+' ? '0' : flag == '_' ? ' ' : n.pad;
	// A year or century takes the width given; the others never fewer than their usual digits
	// ("%1j" is "003"). Either way the sign counts.
	size_t least = flag == '-' ? 0 : width && (year || width > n.digits) ? width : n.digits;
	size_t used = count + (sign ? 1 : 0);
	if (pad == '0') {
		if (sign)
			out.put(sign);
		for (; used < least; used++)
			out.put('0');
	} else {
		for (; used < least; used++)
			out.put(' ');
		if (sign)
			out.put(sign);
	}
	while (count)
		out.put(digits[--count]);
}

void put_text(output &out, const char *text, size_t n, size_t width)
{
	for (; width > n; width--)
		out.put(' ');
	out.put(text, n);
}

const char *name_of(const char *const *names, int count, int i)
{
	return static_cast<unsigned>(i) < static_cast<unsigned>(count) ? names[i] : "?";
}

void format(output &out, const char *f, const struct tm *tm)
{
	for (; *f && !out.full; f++) {
		if (*f != '%') {
			out.put(*f);
			continue;
		}
		const char *start = f++;
		char flag = 0;
		if (*f == '0' || *f == '+' || *f == '_' || *f == '-')
			flag = *f++;
		size_t width = 0;
		while (*f >= '0' && *f <= '9')
			width = width * 10 + static_cast<size_t>(*f++ - '0');
		if (*f == 'E' || *f == 'O')
			f++;
		char c = *f;
		long long v;
		const char *name;
		switch (c) {
		case 'a': case 'A':
			name = name_of(day_names, 7, tm->tm_wday);
			put_text(out, name, c == 'a' && name[1] ? 3 : length(name), width);
			continue;
		case 'b': case 'B': case 'h':
			name = name_of(month_names, 12, tm->tm_mon);
			put_text(out, name, c != 'B' && name[1] ? 3 : length(name), width);
			continue;
		case 'p': case 'P':
			name = tm->tm_hour < 12 ? (c == 'p' ? "AM" : "am") : (c == 'p' ? "PM" : "pm");
			put_text(out, name, 2, width);
			continue;
		case 'n': out.put('\n'); continue;
		case 't': out.put('\t'); continue;
		case '%': out.put('%'); continue;
		case 'z': {
			// +hhmm east of UTC.
			long east = tm->tm_gmtoff, a = east < 0 ? -east : east;
			char text[6] = {east < 0 ? '-' : '+'};
			long hhmm = a / 3600 * 100 + a / 60 % 60;
			for (int i = 4; i >= 1; i--, hhmm /= 10)
				text[i] = static_cast<char>('0' + hhmm % 10);
			put_text(out, text, 5, width);
			continue;
		}
		case 'Z':
			name = tm->tm_zone ? tm->tm_zone : tzname[tm->tm_isdst > 0];
			put_text(out, name, length(name), width);
			continue;
		case 'F': {
			// "%+4Y-%m-%d"; with a field width, the year is that of "%Y" with the flag given
			// and the width that "-mm-dd" leaves.
			constexpr numeric year = {'Y', 1, '0'};
			numeric_value('Y', tm, v);
			if (!width)
				put_number(out, v, year, flag ? flag : '+', 4);
			else
				put_number(out, v, year, flag, width > 6 ? width - 6 : 1);
			format(out, "-%m-%d", tm);
			continue;
		}
		}
		bool done = false;
		for (const composite &k : composites)
			if (k.letter == c) {
				format(out, k.format, tm);
				done = true;
			}
		for (const numeric &n : numerics)
			if (n.letter == c && numeric_value(c, tm, v)) {
				put_number(out, v, n, flag, width);
				done = true;
			}
		if (!done) {
			// Not a conversion: the text stands as written.
			if (!c) {
				out.put(start, static_cast<size_t>(f - start));
				break;
			}
			out.put(start, static_cast<size_t>(f - start) + 1);
		}
	}
}

} // namespace

extern "C" {

size_t strftime(char *s, size_t max, const char *f, const struct tm *tm)
{
	output out = {s, max, 0, false};
	format(out, f, tm);
	if (out.full || max == 0)
		return 0;
	s[out.len] = 0;
	return out.len;
}

}
