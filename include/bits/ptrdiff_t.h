/* ptrdiff_t: one definition shared by every header that needs it. */
#ifndef _BITS_PTRDIFF_T_H
#define _BITS_PTRDIFF_T_H
typedef __PTRDIFF_TYPE__ ptrdiff_t;
#endif
