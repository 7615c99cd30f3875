/* ino_t: one definition shared by every header that needs it. */
#ifndef _BITS_INO_T_H
#define _BITS_INO_T_H
typedef unsigned int ino_t;
#endif
