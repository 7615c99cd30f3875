/* sys/times.h: process times in clock ticks. */
#ifndef _SYS_TIMES_H
#define _SYS_TIMES_H

#include <bits/clock_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The kernel's record of four 32-bit tick counts. */
struct tms {
	clock_t tms_utime;
	clock_t tms_stime;
	clock_t tms_cutime;
	clock_t tms_cstime;
};

clock_t times(struct tms *buffer);

#ifdef __cplusplus
}
#endif

#endif
