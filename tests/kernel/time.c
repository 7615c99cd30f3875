/* time.c: the time of day through the 64-bit clock: gettimeofday, time and the failure
   paths of settimeofday (the test never changes the system's clock or time zone); and the
   timeval arithmetic of <sys/time.h>. */
#include <errno.h>
#include <string.h>
#include <time.h>
#include <sys/time.h>
#include "check.h"

static void reading(void)
{
	CHECK_INT(gettimeofday(0, 0), 0);

	struct timeval tv;
	memset(&tv, 0xff, sizeof tv);
	CHECK_INT(gettimeofday(&tv, 0), 0);
	CHECK(tv.tv_usec >= 0 && tv.tv_usec <= 999999);
	/* Later than 2020 and 64-bit clean. */
	CHECK(tv.tv_sec > 1577836800LL && tv.tv_sec < (1LL << 40));

	struct timezone tz;
	memset(&tz, 0x5a, sizeof tz);
	CHECK_INT(gettimeofday(&tv, &tz), 0);
	CHECK(tz.tz_minuteswest >= -24 * 60 && tz.tz_minuteswest <= 24 * 60);

	/* time agrees with gettimeofday, and stores what it returns. */
	struct timeval before, after;
	time_t stored = 0;
	gettimeofday(&before, 0);
	time_t t = time(0);
	time_t t2 = time(&stored);
	gettimeofday(&after, 0);
	CHECK(before.tv_sec <= t && t <= t2 && t2 <= after.tv_sec);
	CHECK_INT(stored, t2);

	/* gettimeofday is the real-time clock in microseconds: read between two clock reads, it
	   lies between them. */
	struct timespec ts, later;
	CHECK_INT(clock_gettime(CLOCK_REALTIME, &ts), 0);
	gettimeofday(&tv, 0);
	CHECK_INT(clock_gettime(CLOCK_REALTIME, &later), 0);
	CHECK(tv.tv_sec - ts.tv_sec >= 0 && tv.tv_sec - ts.tv_sec <= 2);
	long long us = tv.tv_sec * 1000000 + tv.tv_usec;
	CHECK(us >= ts.tv_sec * 1000000 + ts.tv_nsec / 1000);
	CHECK(us <= later.tv_sec * 1000000 + later.tv_nsec / 1000);
	CHECK_INT(clock_gettime(CLOCK_MONOTONIC, &ts), 0);
	CHECK(ts.tv_nsec >= 0 && ts.tv_nsec < 1000000000);
	errno = 0;
	CHECK_INT(clock_gettime(12345, &ts), -1);
	CHECK_INT(errno, EINVAL);
}

static void setting(void)
{
	/* Nothing to set. */
	CHECK_INT(settimeofday(0, 0), 0);

	/* Microseconds out of range are refused before anything is set or checked: 4294968
	   would wrap to 704 nanoseconds when multiplied by 1000 in 32 bits. */
	struct timeval tv = {0, 2000000};
	errno = 0;
	CHECK_INT(settimeofday(&tv, (const struct timezone *)1), -1);
	CHECK_INT(errno, EINVAL);
	tv.tv_usec = 4294968;
	errno = 0;
	CHECK_INT(settimeofday(&tv, 0), -1);
	CHECK_INT(errno, EINVAL);
	tv.tv_usec = 2000000;
	errno = 0;
	CHECK_INT(settimeofday(&tv, 0), -1);
	CHECK_INT(errno, EINVAL);
	tv.tv_usec = -1;
	errno = 0;
	CHECK_INT(settimeofday(&tv, 0), -1);
	CHECK_INT(errno, EINVAL);

	/* An unreadable time zone fails before the time is touched. */
	tv.tv_usec = 0;
	errno = 0;
	CHECK_INT(settimeofday(&tv, (const struct timezone *)1), -1);
	CHECK_INT(errno, EFAULT);
}

/* The timeval macros of <sys/time.h>, with a carry or borrow across the second and seconds
   beyond 32 bits. */
static void arithmetic(void)
{
	static const struct {
		struct timeval a, b, sum, difference;
		int order;
	} cases[] = {
		{{1, 500000}, {2, 600000}, {4, 100000}, {-2, 900000}, -1},
		{{5, 0}, {5, 0}, {10, 0}, {0, 0}, 0},
		{{3, 999999}, {0, 1}, {4, 0}, {3, 999998}, 1},
		{{7, 100}, {7, 200}, {14, 300}, {-1, 999900}, -1},
		{{(1LL << 32) + 1, 250000}, {1, 750000}, {(1LL << 32) + 3, 0}, {(1LL << 32) - 1, 500000}, 1},
	};
	for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		const struct timeval *a = &cases[i].a, *b = &cases[i].b;
		struct timeval r;
		timeradd(a, b, &r);
		CHECK_INT(r.tv_sec, cases[i].sum.tv_sec);
		CHECK_INT(r.tv_usec, cases[i].sum.tv_usec);
		timersub(a, b, &r);
		CHECK_INT(r.tv_sec, cases[i].difference.tv_sec);
		CHECK_INT(r.tv_usec, cases[i].difference.tv_usec);
		/* The result may be one of the operands. */
		r = *a;
		timeradd(&r, b, &r);
		CHECK_INT(r.tv_usec, cases[i].sum.tv_usec);
		int order = cases[i].order;
		CHECK_INT(timercmp(a, b, <), order < 0);
		CHECK_INT(timercmp(a, b, >), order > 0);
		CHECK_INT(timercmp(a, b, <=), order <= 0);
		CHECK_INT(timercmp(a, b, >=), order >= 0);
		CHECK_INT(timercmp(a, b, ==), order == 0);
		CHECK_INT(timercmp(a, b, !=), order != 0);
		CHECK_INT(timerisset(&r), 1);
		timerclear(&r);
		CHECK_INT(timerisset(&r), 0);
	}
}

int main(void)
{
	reading();
	setting();
	arithmetic();
	return check_done();
}
