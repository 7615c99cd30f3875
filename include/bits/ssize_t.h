/* ssize_t: one definition shared by every header that needs it. */
#ifndef _BITS_SSIZE_T_H
#define _BITS_SSIZE_T_H
typedef int ssize_t;
#endif
