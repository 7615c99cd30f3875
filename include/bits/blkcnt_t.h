/* blkcnt_t: one definition shared by every header that needs it. */
#ifndef _BITS_BLKCNT_T_H
#define _BITS_BLKCNT_T_H
typedef long long blkcnt_t;
#endif
