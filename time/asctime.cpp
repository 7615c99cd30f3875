// asctime.cpp: the fixed 26-byte text form of a calendar time.
#include <time.h>
#include <stdio.h>
#include <errno.h>

namespace {

const char day_names[] = "SunMonTueWedThuFriSat";
const char month_names[] = "JanFebMarAprMayJunJulAugSepOctNovDec";

} // namespace

extern "C" {

// A field outside its range makes the text longer than the 26 bytes the caller has, so the
// text is measured first and refused rather than cut.
char *asctime_r(const struct tm *tm, char *buf)
{
	const char *day = static_cast<unsigned>(tm->tm_wday) < 7 ? day_names + 3 * tm->tm_wday : "???";
	const char *mon = static_cast<unsigned>(tm->tm_mon) < 12 ? month_names + 3 * tm->tm_mon : "???";
	char text[64];
	int n = snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %lld\n", day, mon, tm->tm_mday,
	                 tm->tm_hour, tm->tm_min, tm->tm_sec, tm->tm_year + 1900LL);
	if (n < 0 || n >= 26) {
		errno = EOVERFLOW;
		return nullptr;
	}
	for (int i = 0; i <= n; i++)
		buf[i] = text[i];
	return buf;
}

char *asctime(const struct tm *tm)
{
	static char text[26];
	return asctime_r(tm, text);
}

char *ctime_r(const time_t *t, char *buf)
{
	struct tm tm;
	return localtime_r(t, &tm) ? asctime_r(&tm, buf) : nullptr;
}

char *ctime(const time_t *t)
{
	static char text[26];
	return ctime_r(t, text);
}

}
