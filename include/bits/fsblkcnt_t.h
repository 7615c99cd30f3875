/* fsblkcnt_t: one definition shared by every header that needs it. */
#ifndef _BITS_FSBLKCNT_T_H
#define _BITS_FSBLKCNT_T_H
typedef unsigned long long fsblkcnt_t;
#endif
