// sleep.cpp: the sleep functions, all measured by the kernel's 64-bit clock_nanosleep.
#include <time.h>
#include <unistd.h>
#include <errno.h>
#include "syscalls/kernel.h"

extern "C" {

int clock_nanosleep(clockid_t clock, int flags, const struct timespec *request,
                    struct timespec *remainder)
{
	if (sys_clock_nanosleep_time64(clock, flags, request, remainder) < 0)
		return errno;
	return 0;
}

// The monotonic clock keeps a relative sleep its length when the time of day is set.
int nanosleep(const struct timespec *request, struct timespec *remainder)
{
	return clock_nanosleep(CLOCK_MONOTONIC, 0, request, remainder) ? -1 : 0;
}

unsigned int sleep(unsigned int seconds)
{
	struct timespec t;
	t.tv_sec = seconds;
	t.tv_nsec = 0;
	if (nanosleep(&t, &t) == 0)
		return 0;
	// The unslept fraction of a second is dropped, not rounded up.
	if (errno == EINTR)
		return (unsigned int)t.tv_sec;
	return (unsigned int)-1;
}

// Sleeps the whole time, whatever signals arrive; there is nothing to report.
int usleep(useconds_t microseconds)
{
	struct timespec t;
	t.tv_sec = microseconds / 1000000;
	t.tv_nsec = (long)(microseconds % 1000000 * 1000);
	while (nanosleep(&t, &t) < 0 && errno == EINTR) {
	}
	return 0;
}

}
