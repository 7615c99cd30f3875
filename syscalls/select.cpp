// select.cpp: select, pselect and ppoll over the kernel's 64-bit time calls.
#include <sys/select.h>
#include <poll.h>
#include <errno.h>
#include "syscalls/kernel.h"

extern "C" {

// The caller's timeout is const: the kernel writes the time left into a copy.
int pselect(int count, fd_set *readable, fd_set *writable, fd_set *errors,
            const struct timespec *timeout, const sigset_t *mask)
{
	struct timespec copy, *t = nullptr;
	if (timeout) {
		copy = *timeout;
		t = &copy;
	}
	const unsigned long mask_data[2] = {(unsigned long)mask, sizeof(sigset_t)};
	return sys_pselect6_time64(count, readable, writable, errors, t, mask_data);
}

int ppoll(struct pollfd *fds, nfds_t count, const struct timespec *timeout, const sigset_t *mask)
{
	struct timespec copy, *t = nullptr;
	if (timeout) {
		copy = *timeout;
		t = &copy;
	}
	return sys_ppoll_time64(fds, count, t, mask, sizeof(sigset_t));
}

// Unlike pselect, select reports the time left in the caller's record, even after a failure.
int select(int count, fd_set *readable, fd_set *writable, fd_set *errors, struct timeval *timeout)
{
	struct timespec t;
	if (timeout) {
		// Out of range, the microseconds would wrap into another time when multiplied.
		if (timeout->tv_usec < 0 || timeout->tv_usec > 999999) {
			errno = EINVAL;
			return -1;
		}
		t.tv_sec = timeout->tv_sec;
		t.tv_nsec = (long)((unsigned long)timeout->tv_usec * 1000);
	}
	int r = sys_pselect6_time64(count, readable, writable, errors, timeout ? &t : nullptr, nullptr);
	if (timeout) {
		timeout->tv_sec = t.tv_sec;
		timeout->tv_usec = t.tv_nsec / 1000;
	}
	return r;
}

}
