/* pid_t: one definition shared by every header that needs it. */
#ifndef _BITS_PID_T_H
#define _BITS_PID_T_H
typedef int pid_t;
#endif
