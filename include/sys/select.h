/* sys/select.h: waiting for descriptors with descriptor sets. */
#ifndef _SYS_SELECT_H
#define _SYS_SELECT_H

#include <bits/time_t.h>
#include <bits/suseconds_t.h>
#include <bits/timespec.h>
#include <bits/timeval.h>
#include <bits/sigset_t.h>

#ifdef __cplusplus
extern "C" {
#endif

#define FD_SETSIZE 1024

typedef struct {
	unsigned long fds_bits[FD_SETSIZE / (8 * sizeof(unsigned long))];
} fd_set;

#define __FD_WORD(fd) ((unsigned)(fd) / (8 * sizeof(unsigned long)))
#define __FD_MASK(fd) (1UL << ((unsigned)(fd) % (8 * sizeof(unsigned long))))
#define FD_ZERO(s) do { \
	unsigned __fd_i; \
	for (__fd_i = 0; __fd_i < sizeof((s)->fds_bits) / sizeof(unsigned long); __fd_i++) \
		(s)->fds_bits[__fd_i] = 0; \
	} while (0)
#define FD_SET(fd, s)   ((void)((s)->fds_bits[__FD_WORD(fd)] |= __FD_MASK(fd)))
#define FD_CLR(fd, s)   ((void)((s)->fds_bits[__FD_WORD(fd)] &= ~__FD_MASK(fd)))
#define FD_ISSET(fd, s) (((s)->fds_bits[__FD_WORD(fd)] & __FD_MASK(fd)) != 0)

/* The remaining time is written back into timeout, also when the call fails. */
int select(int count, fd_set *readable, fd_set *writable, fd_set *errors, struct timeval *timeout);
/* The kernel may store the time that was left into timeout. */
int pselect(int count, fd_set *readable, fd_set *writable, fd_set *errors,
            const struct timespec *timeout, const sigset_t *mask);

#ifdef __cplusplus
}
#endif

#if defined(_FORTIFY_SOURCE) && defined(__OPTIMIZE__)
#include <bits/select_fortify.h>
#endif

#endif
