/* wint_t: a wide character or WEOF; one definition shared by every header that needs it. */
#ifndef _BITS_WINT_T_H
#define _BITS_WINT_T_H
typedef __WINT_TYPE__ wint_t;
#define WEOF 0xffffffffU
#endif
