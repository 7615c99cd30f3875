// text_to_time.cpp: reading seconds with a decimal fraction into the time records.
#include <time.h>
#include <sys/time.h>
#include <inttypes.h>

namespace {

// Reads seconds and up to places fraction digits; the fraction comes back scaled to
// units of 10^-places seconds. Further digits are dropped, not rounded.
const char *read_time(const char *s, time_t &seconds, long &fraction, size_t places)
{
	char *e;
	seconds = static_cast<time_t>(strtoumax_len(s, &e, 10, SIZE_MAX));
	uint32_t f = 0;
	if (*e == '.') {
		const char *start = e + 1;
		f = static_cast<uint32_t>(strtoumax_len(start, &e, 10, places));
		for (size_t k = e - start; k < places; k++)
			f *= 10;
		while (static_cast<unsigned>(*e - '0') <= 9)
			e++;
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
