/* bits/socket_fortify.h: the checked forms of sys/socket.h (see bits/fortify.h). */
#ifndef _BITS_SOCKET_FORTIFY_H
#define _BITS_SOCKET_FORTIFY_H

#include <bits/fortify.h>
#include <bits/ssize_t.h>
#include <bits/socklen_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Left incomplete: the prototypes below only pass its pointer along. */
struct sockaddr;

/* Each takes the size of the destination object and fails when length passes it. */
ssize_t __recv_chk(int fd, void *buffer, size_t length, size_t buffer_size, int flags);
ssize_t __recvfrom_chk(int fd, void *buffer, size_t length, size_t buffer_size, int flags,
                       struct sockaddr *from, socklen_t *from_length);

#if __EMBER_FORTIFY
/* These bind a second name to the library's recv and recvfrom symbols, so the wrappers below call
   the real function rather than expanding into themselves. */
ssize_t __ember_recv(int, void *, size_t, int) __asm__("recv");
ssize_t __ember_recvfrom(int, void *, size_t, int, struct sockaddr *, socklen_t *) __asm__("recvfrom");

__ember_checked ssize_t recv(int fd, void *buffer, size_t length, int flags)
{
	/* Received bytes are raw, so the whole object's size is used. For char buf[64], a constant
	   length of 100 fails the test and goes to __recv_chk with 64, where it fails. A variable
	   length goes there to be checked at run time. */
	if (__ember_fits(length, 1, __ember_size0(buffer)))
		return __ember_recv(fd, buffer, length, flags);
	return __recv_chk(fd, buffer, length, __ember_size0(buffer), flags);
}

__ember_checked ssize_t recvfrom(int fd, void *__restrict buffer, size_t length, int flags,
                                 struct sockaddr *__restrict from, socklen_t *__restrict from_length)
{
	if (__ember_fits(length, 1, __ember_size0(buffer)))
		return __ember_recvfrom(fd, buffer, length, flags, from, from_length);
	return __recvfrom_chk(fd, buffer, length, __ember_size0(buffer), flags, from, from_length);
}
#endif

#ifdef __cplusplus
}
#endif

#endif
