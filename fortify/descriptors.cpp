// descriptors.cpp: the checked forms of socket receives, poll and the descriptor-set macros.
#include <poll.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <bits/poll_fortify.h>
#include <bits/select_fortify.h>
#include <bits/socket_fortify.h>

// The poll checks divide the caller's object size by this record size to get a record count: a
// 20-byte object holds 2 records, so a count of 3 fails.
static_assert(sizeof(struct pollfd) == 8, "bits/poll_fortify.h counts 8-byte poll records");

extern "C" {

ssize_t __recv_chk(int fd, void *buffer, size_t length, size_t buffer_size, int flags)
{
	// length is how much recv may write and buffer_size the size of the destination object, so a
	// length equal to the object's size still passes.
	if (length > buffer_size)
		__chk_fail();
	return recv(fd, buffer, length, flags);
}

ssize_t __recvfrom_chk(int fd, void *buffer, size_t length, size_t buffer_size, int flags,
                       struct sockaddr *from, socklen_t *from_length)
{
	if (length > buffer_size)
		__chk_fail();
	return recvfrom(fd, buffer, length, flags, from, from_length);
}

int __poll_chk(struct pollfd *fds, nfds_t count, int timeout, size_t fds_size)
{
	// Comparing with the quotient avoids multiplying count by the record size, which could
	// overflow; leftover bytes short of a full record never count as one.
	if (count > fds_size / sizeof(struct pollfd))
		__chk_fail();
	return poll(fds, count, timeout);
}

int __ppoll_chk(struct pollfd *fds, nfds_t count, const struct timespec *timeout,
                const sigset_t *mask, size_t fds_size)
{
	if (count > fds_size / sizeof(struct pollfd))
		__chk_fail();
	return ppoll(fds, count, timeout, mask);
}

unsigned long __fdelt_chk(long fd)
{
	if (fd < 0 || fd >= FD_SETSIZE)
		__chk_fail();
	// This is the index of the fd_set word that holds fd's bit: where unsigned long has 32 bits,
	// fd 70 falls in word 70 / 32 = 2. Negative descriptors, and those at or above FD_SETSIZE, end
	// the process first.
	return static_cast<unsigned long>(fd) / (8 * sizeof(unsigned long));
}

}
