/* timeval: one definition shared by every header that needs it. */
#ifndef _BITS_TIMEVAL_H
#define _BITS_TIMEVAL_H
#include <bits/time_t.h>
#include <bits/suseconds_t.h>
struct timeval {
	time_t tv_sec;
	suseconds_t tv_usec;
};
#endif
