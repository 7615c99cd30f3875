/* blksize_t: one definition shared by every header that needs it. */
#ifndef _BITS_BLKSIZE_T_H
#define _BITS_BLKSIZE_T_H
typedef int blksize_t;
#endif
