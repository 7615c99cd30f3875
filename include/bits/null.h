/* null: one definition shared by every header that needs it. */
#ifndef _BITS_NULL_H
#define _BITS_NULL_H
#ifndef NULL
#ifdef __cplusplus
#define NULL __null
#else
#define NULL ((void *)0)
#endif
#endif
#endif
