/* sys/time.h: the time of day in microseconds, interval timers and file times. */
#ifndef _SYS_TIME_H
#define _SYS_TIME_H

#include <bits/time_t.h>
#include <bits/suseconds_t.h>
#include <bits/timeval.h>
#include <bits/timeval32.h>
#include <sys/select.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The kernel's record, passed through unchanged. */
struct timezone {
	int tz_minuteswest;
	int tz_dsttime;
};

#define ITIMER_REAL    0
#define ITIMER_VIRTUAL 1
#define ITIMER_PROF    2

/* The kernel's record of four 32-bit fields: interval, then value. */
struct itimerval {
	struct __timeval32 it_interval;
	struct __timeval32 it_value;
};

int gettimeofday(struct timeval *tv, struct timezone *tz);
int settimeofday(const struct timeval *tv, const struct timezone *tz);
int getitimer(int which, struct itimerval *value);
int setitimer(int which, const struct itimerval *value, struct itimerval *old);
int utimes(const char *path, const struct timeval times[2]);
int futimesat(int dirfd, const char *path, const struct timeval times[2]);

/* Reads seconds with an optional fraction of up to 6 digits; returns the end of the text read. */
const char *text_to_timeval(const char *s, struct timeval *tv);

#define timerisset(t) ((t)->tv_sec || (t)->tv_usec)
#define timerclear(t) ((t)->tv_sec = (t)->tv_usec = 0)
/* op is a comparison operator; == and != compare both fields. */
#define timercmp(a, b, op) \
	((a)->tv_sec == (b)->tv_sec ? (a)->tv_usec op (b)->tv_usec : (a)->tv_sec op (b)->tv_sec)
/* For normalised operands (microseconds 0 to 999999) the result is normalised too. */
#define timeradd(a, b, r) do { \
	(r)->tv_sec = (a)->tv_sec + (b)->tv_sec; \
	(r)->tv_usec = (a)->tv_usec + (b)->tv_usec; \
	if ((r)->tv_usec >= 1000000) { \
		(r)->tv_sec++; \
		(r)->tv_usec -= 1000000; \
	} } while (0)
#define timersub(a, b, r) do { \
	(r)->tv_sec = (a)->tv_sec - (b)->tv_sec; \
	(r)->tv_usec = (a)->tv_usec - (b)->tv_usec; \
	if ((r)->tv_usec < 0) { \
		(r)->tv_sec--; \
		(r)->tv_usec += 1000000; \
	} } while (0)

#ifdef __cplusplus
}
#endif

#endif
