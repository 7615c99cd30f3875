/* locale_t: a handle on a locale object; one definition shared by every header that needs it. */
#ifndef _BITS_LOCALE_T_H
#define _BITS_LOCALE_T_H
typedef struct __locale_struct *locale_t;
#endif
