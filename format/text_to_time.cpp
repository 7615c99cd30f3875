// text_to_time.cpp: reading seconds with a decimal fraction into the time records.
#include <time.h>
#include <sys/time.h>
#include <inttypes.h>

#include "ctype/char_class.h"

namespace {

// Reads seconds and up to places fraction digits; the fraction comes back scaled to units of
// 10^-places seconds, in 0 .. 10^places - 1. Further digits are dropped, not rounded. A minus
// belongs to the whole value, so "-1.5" is -2 seconds plus a positive half.
const char *read_time(const char *s, time_t &seconds, long &fraction, unsigned places)
{
	const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
	while (ember::char_class(*p) & ember::CT_SPACE)
		p++;
	bool negative = *p == '-';
	char *e;
	seconds = static_cast<time_t>(strtoumax_len(s, &e, 10, SIZE_MAX));
	uint32_t f = 0, unit = 1;
	for (unsigned k = 0; k < places; k++)
		unit *= 10;
	if (*e == '.') {
		// Digits only: no blanks or sign, so the fraction can never be negative.
		e++;
		for (uint32_t scale = unit / 10; scale && static_cast<unsigned>(*e - '0') <= 9; scale /= 10)
			f += (*e++ - '0') * scale;
		while (static_cast<unsigned>(*e - '0') <= 9)
			e++;
	}
	if (negative && f) {
		seconds = static_cast<time_t>(static_cast<uint64_t>(seconds) - 1);
		f = unit - f;
	}
	fraction = static_cast<long>(f);
	return e;
}

} // namespace

extern "C" {

const char *text_to_timespec(const char *s, struct timespec *ts)
{
	return read_time(s, ts->tv_sec, ts->tv_nsec, 9);
}

const char *text_to_timeval(const char *s, struct timeval *tv)
{
	return read_time(s, tv->tv_sec, tv->tv_usec, 6);
}

}
