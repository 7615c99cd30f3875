/* nlink_t: one definition shared by every header that needs it. */
#ifndef _BITS_NLINK_T_H
#define _BITS_NLINK_T_H
typedef unsigned int nlink_t;
#endif
