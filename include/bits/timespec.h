/* timespec: one definition shared by every header that needs it. */
#ifndef _BITS_TIMESPEC_H
#define _BITS_TIMESPEC_H
#include <bits/time_t.h>
/* Seconds, nanoseconds and 32 bits of tail padding: the kernel's 64-bit time record as a
   32-bit process sees it, so it goes to the time64 calls unconverted. */
struct timespec {
	time_t tv_sec;
	long tv_nsec;
};
#endif
