/* sockets.c: send and recv are sendto and recvfrom without an address, flags included;
   and the identity calls seteuid and setegid. */
#include <errno.h>
#include <string.h>
#include <unistd.h>
#include <sys/socket.h>
#include "check.h"

static void sending(void)
{
	int sv[2];
	char buf[16] = {0};
	CHECK_INT(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
	CHECK_INT(send(sv[0], "ping", 4, 0), 4);
	CHECK_INT(recv(sv[1], buf, 2, MSG_PEEK), 2);
	CHECK(memcmp(buf, "pi", 2) == 0);
	CHECK_INT(recv(sv[1], buf, sizeof buf, 0), 4);
	CHECK(memcmp(buf, "ping", 4) == 0);
	errno = 0;
	CHECK_INT(recv(sv[1], buf, sizeof buf, MSG_DONTWAIT), -1);
	CHECK_INT(errno, EAGAIN);
	CHECK_INT(shutdown(sv[0], SHUT_WR), 0);
	CHECK_INT(recv(sv[1], buf, sizeof buf, 0), 0);
	errno = 0;
	CHECK_INT(send(sv[0], "x", 1, MSG_NOSIGNAL), -1);
	CHECK_INT(errno, EPIPE);
	close(sv[0]);
	close(sv[1]);
	errno = 0;
	CHECK_INT(send(-1, "x", 1, 0), -1);
	CHECK_INT(errno, EBADF);
}

static void identities(void)
{
	uid_t uid = getuid();
	gid_t gid = getgid();
	CHECK_INT(seteuid(geteuid()), 0);
	CHECK_INT(setegid(getegid()), 0);
	if (uid != 0)
		return;
	/* Only the effective id moves; the real one stays, so the way back is open. */
	CHECK_INT(setegid(4321), 0);
	CHECK_INT(getegid(), 4321);
	CHECK_INT(getgid(), gid);
	CHECK_INT(seteuid(1234), 0);
	CHECK_INT(geteuid(), 1234);
	CHECK_INT(getuid(), 0);
	errno = 0;
	CHECK_INT(setegid(5678), -1);
	CHECK_INT(errno, EPERM);
	CHECK_INT(seteuid(0), 0);
	CHECK_INT(geteuid(), 0);
	CHECK_INT(setegid(gid), 0);
	CHECK_INT(getegid(), gid);
}

int main(void)
{
	sending();
	identities();
	return check_done();
}
