/* bindresvport.c: the ring of ports 768 to 1023 on the loopback address. Run by
   bindresvport.sh in a network namespace of its own, which counts the bind calls between
   the close(-100n) markers. */
#include <netinet/in.h>
#include <arpa/inet.h>
#include <errno.h>
#include <unistd.h>
#include "check.h"

static int bound_port(int sd)
{
	struct sockaddr_in a;
	socklen_t length = sizeof a;
	if (getsockname(sd, (struct sockaddr *)&a, &length) != 0)
		return -1;
	return ntohs(a.sin_port);
}

static struct sockaddr_in loopback(void)
{
	struct sockaddr_in a = {0};
	a.sin_family = AF_INET;
	a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	return a;
}

int main(void)
{
	static int held[256];
	int first = 768 + getpid() % 256;

	/* Step 1: a family other than AF_INET fails before any bind. */
	close(-1001);
	struct sockaddr_in six = {0};
	six.sin_family = AF_INET6;
	int sd = socket(AF_INET, SOCK_STREAM, 0);
	errno = 0;
	CHECK_INT(bindresvport(sd, &six), -1);
	CHECK_INT(errno, EPFNOSUPPORT);

	/* Step 2: a null address binds the wildcard address, to the port the process id
	   picks; a success leaves the ring on that port. */
	close(-1002);
	CHECK_INT(bindresvport(sd, NULL), 0);
	CHECK_INT(bound_port(sd), first);
	close(sd);

	/* Step 3: 256 sockets take the whole ring in order, wrapping from 1023 to 768. Each
	   call first tries the port the last one bound; that failed bind leaves no trace in
	   errno, since the call succeeds. */
	close(-1003);
	int ring_ok = 1;
	for (int i = 0; i < 256; i++) {
		struct sockaddr_in a = loopback();
		held[i] = socket(AF_INET, SOCK_STREAM, 0);
		int want = 768 + (first - 768 + i) % 256;
		errno = ENOTTY;
		if (bindresvport(held[i], &a) != 0 || errno != ENOTTY || bound_port(held[i]) != want ||
		    ntohs(a.sin_port) != want || a.sin_addr.s_addr != htonl(INADDR_LOOPBACK)) {
			ring_ok = 0;
			check_put("    socket ");
			check_put_num(i);
			check_put(" did not get port ");
			check_put_num(want);
			check_put("\n");
			break;
		}
	}
	CHECK(ring_ok);

	/* Step 4: with every port taken, 256 attempts and EADDRINUSE. */
	close(-1004);
	struct sockaddr_in a = loopback();
	sd = socket(AF_INET, SOCK_STREAM, 0);
	errno = 0;
	CHECK_INT(bindresvport(sd, &a), -1);
	CHECK_INT(errno, EADDRINUSE);

	/* Step 5: a bad descriptor costs the same 256 attempts. */
	close(-1005);
	errno = 0;
	CHECK_INT(bindresvport(-1, NULL), -1);
	CHECK_INT(errno, EBADF);

	/* Step 6: a port given back is found again. */
	close(-1006);
	int freed = 768 + (first - 768 + 100) % 256;
	close(held[100]);
	a = loopback();
	errno = 0;
	CHECK_INT(bindresvport(sd, &a), 0);
	CHECK_INT(errno, 0);
	CHECK_INT(bound_port(sd), freed);
	close(-1007);
	return check_done();
}
