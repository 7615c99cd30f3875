/* uid_t: one definition shared by every header that needs it. */
#ifndef _BITS_UID_T_H
#define _BITS_UID_T_H
typedef unsigned int uid_t;
#endif
