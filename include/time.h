/* time.h: clocks, the time of day in seconds and sleeping. */
#ifndef _TIME_H
#define _TIME_H

#include <bits/null.h>
#include <bits/size_t.h>
#include <bits/time_t.h>
#include <bits/clock_t.h>
#include <bits/clockid_t.h>
#include <bits/timespec.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CLOCK_REALTIME           0
#define CLOCK_MONOTONIC          1
#define CLOCK_PROCESS_CPUTIME_ID 2
#define CLOCK_THREAD_CPUTIME_ID  3
#define CLOCK_MONOTONIC_RAW      4
#define CLOCK_REALTIME_COARSE    5
#define CLOCK_MONOTONIC_COARSE   6
#define CLOCK_BOOTTIME           7
#define CLOCK_REALTIME_ALARM     8
#define CLOCK_BOOTTIME_ALARM     9
#define CLOCK_TAI                11

#define TIMER_ABSTIME 1

time_t time(time_t *t);
int clock_gettime(clockid_t clock, struct timespec *ts);
int clock_settime(clockid_t clock, const struct timespec *ts);
/* Returns 0 or the error number itself, not -1. */
int clock_nanosleep(clockid_t clock, int flags, const struct timespec *request,
                    struct timespec *remainder);
/* Measures on the monotonic clock, so setting the time of day does not disturb it. */
int nanosleep(const struct timespec *request, struct timespec *remainder);

/* Reads seconds with an optional fraction of up to 9 digits; returns the end of the text read. */
const char *text_to_timespec(const char *s, struct timespec *ts);

#ifdef __cplusplus
}
#endif

#endif
