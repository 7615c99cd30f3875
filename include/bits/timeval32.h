/* __timeval32: the kernel's 32-bit seconds and microseconds, used only inside kernel records. */
#ifndef _BITS_TIMEVAL32_H
#define _BITS_TIMEVAL32_H
/* Kernel records such as rusage and itimerval still carry this older layout; it is not a
   struct timeval, whose seconds are 64 bits wide. */
struct __timeval32 {
	long tv_sec;
	long tv_usec;
};
#endif
