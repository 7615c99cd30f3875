/* clock_t: one definition shared by every header that needs it. */
#ifndef _BITS_CLOCK_T_H
#define _BITS_CLOCK_T_H
typedef long clock_t;
#endif
