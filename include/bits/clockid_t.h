/* clockid_t: one definition shared by every header that needs it. */
#ifndef _BITS_CLOCKID_T_H
#define _BITS_CLOCKID_T_H
typedef int clockid_t;
#endif
