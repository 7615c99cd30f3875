/* bits/poll_fortify.h: the checked forms of poll.h (see bits/fortify.h). */
#ifndef _BITS_POLL_FORTIFY_H
#define _BITS_POLL_FORTIFY_H

#include <bits/fortify.h>
#include <bits/timespec.h>
#include <bits/sigset_t.h>

#ifdef __cplusplus
extern "C" {
#endif

struct pollfd;

/* Fail when count records do not fit in the array's size in bytes. */
int __poll_chk(struct pollfd *fds, unsigned int count, int timeout, size_t fds_size);
int __ppoll_chk(struct pollfd *fds, unsigned int count, const struct timespec *timeout,
                const sigset_t *mask, size_t fds_size);

#if __EMBER_FORTIFY
int __ember_poll(struct pollfd *, unsigned int, int) __asm__("poll");
int __ember_ppoll(struct pollfd *, unsigned int, const struct timespec *, const sigset_t *) __asm__("ppoll");

/* A poll record is 8 bytes: int fd, short events, short revents. */
__ember_checked int poll(struct pollfd *fds, unsigned int count, int timeout)
{
	if (__ember_fits(count, 8, __ember_size0(fds)))
		return __ember_poll(fds, count, timeout);
	return __poll_chk(fds, count, timeout, __ember_size0(fds));
}

__ember_checked int ppoll(struct pollfd *fds, unsigned int count, const struct timespec *timeout,
                          const sigset_t *mask)
{
	if (__ember_fits(count, 8, __ember_size0(fds)))
		return __ember_ppoll(fds, count, timeout, mask);
	return __ppoll_chk(fds, count, timeout, mask, __ember_size0(fds));
}
#endif

#ifdef __cplusplus
}
#endif

#endif
