/* wchar_t: one definition shared by every header that needs it. */
#ifndef _BITS_WCHAR_T_H
#define _BITS_WCHAR_T_H
#ifndef __cplusplus
typedef __WCHAR_TYPE__ wchar_t;
#endif
#endif
