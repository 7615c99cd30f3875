/* poll.h: waiting for descriptors with poll records. */
#ifndef _POLL_H
#define _POLL_H

#include <bits/time_t.h>
#include <bits/timespec.h>
#include <bits/sigset_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Bits of events and revents; poll reports POLLERR, POLLHUP and POLLNVAL in revents even when
   events does not ask for them. */
#define POLLIN     0x0001
#define POLLPRI    0x0002
#define POLLOUT    0x0004
#define POLLERR    0x0008
#define POLLHUP    0x0010
#define POLLNVAL   0x0020
#define POLLRDNORM 0x0040
#define POLLRDBAND 0x0080
#define POLLWRNORM 0x0100
#define POLLWRBAND 0x0200
#define POLLMSG    0x0400
#define POLLRDHUP  0x2000

typedef unsigned int nfds_t;

struct pollfd {
	int fd;
	short events;
	short revents;
};

/* timeout is in milliseconds: -1 waits without limit, 0 returns at once; the result counts entries
   with nonzero revents, 0 on time-out. */
int poll(struct pollfd *fds, nfds_t count, int timeout);
int ppoll(struct pollfd *fds, nfds_t count, const struct timespec *timeout, const sigset_t *mask);

#ifdef __cplusplus
}
#endif

#if defined(_FORTIFY_SOURCE) && defined(__OPTIMIZE__)
#include <bits/poll_fortify.h>
#endif

#endif
