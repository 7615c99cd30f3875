/* mode_t: one definition shared by every header that needs it. */
#ifndef _BITS_MODE_T_H
#define _BITS_MODE_T_H
typedef unsigned int mode_t;
#endif
