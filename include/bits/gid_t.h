/* gid_t: one definition shared by every header that needs it. */
#ifndef _BITS_GID_T_H
#define _BITS_GID_T_H
typedef unsigned int gid_t;
#endif
