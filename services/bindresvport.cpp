// bindresvport.cpp: binding a socket to a free port of the ring 768 to 1023.
#include <netinet/in.h>
#include <errno.h>
#include <unistd.h>

namespace {

constexpr int ring_first = 768, ring_end = 1024;

// The next port to try; a success leaves it on the bound port, so the next call starts
// there. 0 until the first call seeds it from the process id.
short next_reserved_port;

} // namespace

extern "C" {

int bindresvport(int sd, struct sockaddr_in *sin)
{
	struct sockaddr_in any = {};
	if (!sin) {
		any.sin_family = AF_INET;
		sin = &any;
	} else if (sin->sin_family != AF_INET) {
		errno = EPFNOSUPPORT;
		return -1;
	}
	if (next_reserved_port == 0)
		next_reserved_port = static_cast<short>(ring_first + getpid() % 256);
	// The ports that were taken before the one bound are no failure of the call.
	int saved_errno = errno;
	for (int attempt = 0; attempt < ring_end - ring_first; attempt++) {
		if (next_reserved_port == ring_end)
			next_reserved_port = ring_first;
		sin->sin_port = htons(static_cast<uint16_t>(next_reserved_port));
		int result = bind(sd, reinterpret_cast<struct sockaddr *>(sin), sizeof *sin);
		if (result != -1) {
			errno = saved_errno;
			return result;
		}
		next_reserved_port++;
	}
	return -1;
}

}
