// time.cpp: the time of day, read and set through the 64-bit real-time clock.
#include <sys/time.h>
#include <time.h>
#include <errno.h>
#include "syscalls/kernel.h"

extern "C" {

int gettimeofday(struct timeval *tv, struct timezone *tz)
{
	if (tv) {
		struct timespec now;
		if (clock_gettime(CLOCK_REALTIME, &now) < 0)
			return -1;
		tv->tv_sec = now.tv_sec;
		tv->tv_usec = now.tv_nsec / 1000;
	}
	// The kernel's 32-bit call serves only the time zone, which has no newer call.
	if (tz)
		return sys_gettimeofday(nullptr, tz) < 0 ? -1 : 0;
	return 0;
}

// The time zone is set first, and stays set if setting the time then fails. Microseconds out
// of range are refused before anything is set: multiplied, they would wrap into another time.
int settimeofday(const struct timeval *tv, const struct timezone *tz)
{
	if (tv && (tv->tv_usec < 0 || tv->tv_usec > 999999)) {
		errno = EINVAL;
		return -1;
	}
	if (tz && sys_settimeofday(nullptr, tz) < 0)
		return -1;
	if (!tv)
		return 0;
	struct timespec now;
	now.tv_sec = tv->tv_sec;
	now.tv_nsec = (long)((unsigned long)tv->tv_usec * 1000);
	return clock_settime(CLOCK_REALTIME, &now) < 0 ? -1 : 0;
}

time_t time(time_t *t)
{
	struct timeval now;
	now.tv_sec = -1;
	gettimeofday(&now, nullptr);
	if (t)
		*t = now.tv_sec;
	return now.tv_sec;
}

}
