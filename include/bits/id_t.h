/* id_t: one definition shared by every header that needs it. */
#ifndef _BITS_ID_T_H
#define _BITS_ID_T_H
typedef unsigned int id_t;
#endif
