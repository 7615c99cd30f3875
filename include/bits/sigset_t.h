/* sigset_t: one definition shared by every header that needs it. */
#ifndef _BITS_SIGSET_T_H
#define _BITS_SIGSET_T_H
/* 64 signals: signal n is bit (n - 1) % 32 of word (n - 1) / 32. */
typedef struct {
	unsigned long __bits[2];
} sigset_t;
#endif
