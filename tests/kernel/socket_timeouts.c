/* socket_timeouts: SO_RCVTIMEO and SO_SNDTIMEO are the kernel's options for a struct timeval
   with 64-bit seconds; the padding after tv_usec plays no part, and a timeout that was set
   does end a receive. The sibling script reads the options the kernel was asked for. */
#include <errno.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include "check.h"

int main(void)
{
	CHECK_INT(SO_RCVTIMEO, 66);
	CHECK_INT(SO_SNDTIMEO, 67);
	CHECK_INT(SO_RCVTIMEO_OLD, 20);
	CHECK_INT(SO_SNDTIMEO_OLD, 21);

	int sv[2];
	CHECK_INT(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
	struct timeval tv;
	memset(&tv, 0xff, sizeof tv);
	tv.tv_sec = 0;
	tv.tv_usec = 200000;
	CHECK_INT(setsockopt(sv[1], SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv), 0);

	struct timeval got;
	socklen_t length = sizeof got;
	memset(&got, 0xee, sizeof got);
	CHECK_INT(getsockopt(sv[1], SOL_SOCKET, SO_RCVTIMEO, &got, &length), 0);
	CHECK_INT(length, sizeof got);
	CHECK_INT(got.tv_sec, 0);
	CHECK_INT(got.tv_usec, 200000);

	/* Without the timeout this receive would wait for ever; the alarm ends the test then. */
	alarm(30);
	char byte;
	errno = 0;
	CHECK_INT(recv(sv[1], &byte, 1, 0), -1);
	CHECK_INT(errno, EAGAIN);
	alarm(0);

	memset(&tv, 0xff, sizeof tv);
	tv.tv_sec = 3;
	tv.tv_usec = 500000;
	CHECK_INT(setsockopt(sv[0], SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv), 0);
	length = sizeof got;
	CHECK_INT(getsockopt(sv[0], SOL_SOCKET, SO_SNDTIMEO, &got, &length), 0);
	CHECK_INT(got.tv_sec, 3);
	CHECK_INT(got.tv_usec, 500000);

	/* Microseconds out of range are the kernel's to refuse. */
	tv.tv_usec = 1000000;
	errno = 0;
	CHECK_INT(setsockopt(sv[0], SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv), -1);
	CHECK_INT(errno, EDOM);
	/* Other options pass through as they are. */
	int on = 1;
	CHECK_INT(setsockopt(sv[0], SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on), 0);
	return check_done();
}
