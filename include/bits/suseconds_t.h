/* suseconds_t: one definition shared by every header that needs it. */
#ifndef _BITS_SUSECONDS_T_H
#define _BITS_SUSECONDS_T_H
typedef long suseconds_t;
#endif
