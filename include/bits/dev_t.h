/* dev_t: one definition shared by every header that needs it. */
#ifndef _BITS_DEV_T_H
#define _BITS_DEV_T_H
typedef unsigned int dev_t;
#endif
