/* useconds_t: one definition shared by every header that needs it. */
#ifndef _BITS_USECONDS_T_H
#define _BITS_USECONDS_T_H
typedef unsigned int useconds_t;
#endif
