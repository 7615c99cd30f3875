/* size_t: one definition shared by every header that needs it. */
#ifndef _BITS_SIZE_T_H
#define _BITS_SIZE_T_H
typedef __SIZE_TYPE__ size_t;
#endif
