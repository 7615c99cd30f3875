/* socklen_t: one definition shared by every header that needs it. */
#ifndef _BITS_SOCKLEN_T_H
#define _BITS_SOCKLEN_T_H
typedef unsigned int socklen_t;
#endif
