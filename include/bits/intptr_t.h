/* intptr_t: one definition shared by every header that needs it. */
#ifndef _BITS_INTPTR_T_H
#define _BITS_INTPTR_T_H
typedef __INTPTR_TYPE__ intptr_t;
#endif
