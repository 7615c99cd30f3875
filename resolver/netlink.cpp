// netlink.cpp: one dump request on the kernel's routing socket, read to its end.
#include "resolver/netlink.h"
#include <errno.h>
#include <string.h>
#include <unistd.h>
#include <sys/socket.h>

namespace ember {

namespace {

struct netlink_address {
	unsigned short family;
	unsigned short pad;
	uint32_t port;
	uint32_t groups;
};

enum { NL_DONE = 3, NL_ERROR = 2, NL_REQUEST = 1, NL_DUMP = 0x300, NETLINK_ROUTE_PROTOCOL = 0 };

} // namespace

int netlink_dump(int request, void (*take)(const netlink_header *, const void *, void *), void *context)
{
	int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE_PROTOCOL);
	if (fd < 0)
		return -1;
	// The request: a header and a one-byte family (any), padded to 4.
	struct {
		netlink_header h;
		unsigned char family[4];
	} message = {{sizeof message, (uint16_t)request, NL_REQUEST | NL_DUMP, 1, 0}, {AF_UNSPEC}};
	netlink_address kernel = {AF_NETLINK, 0, 0, 0};
	int result = -1;
	if (sendto(fd, &message, sizeof message, 0, reinterpret_cast<struct sockaddr *>(&kernel), sizeof kernel) < 0) {
		close(fd);
		return -1;
	}
	// Aligned so headers at 4-byte offsets can be read in place.
	alignas(4) unsigned char buffer[8192];
	for (bool done = false; !done;) {
		netlink_address from;
		socklen_t from_length = sizeof from;
		ssize_t n = recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<struct sockaddr *>(&from), &from_length);
		if (n < 0) {
			if (errno == EINTR)
				continue;
			break;
		}
		// Only the kernel (port 0) answers this request.
		if (from.port != 0)
			continue;
		// One read may hold several messages, each starting at the previous length rounded up to
		// 4; a header too short or running past the read ends this batch.
		for (unsigned char *p = buffer; p + sizeof(netlink_header) <= buffer + n;) {
			const netlink_header *h = reinterpret_cast<const netlink_header *>(p);
			if (h->length < sizeof *h || p + h->length > buffer + n)
				break;
			if (h->sequence == 1) {
				if (h->type == NL_DONE) {
					done = true;
					result = 0;
					break;
				}
				// The error message carries a negative errno after its header; any value that is
				// not negative becomes EIO, and result stays -1.
				if (h->type == NL_ERROR) {
					int error;
					memcpy(&error, p + sizeof *h, sizeof error);
					errno = error < 0 ? -error : EIO;
					done = true;
					break;
				}
				// Every other message of the dump goes to take, with its body after the aligned
				// header.
				take(h, p + netlink_align(sizeof *h), context);
			}
			p += netlink_align(h->length);
		}
	}
	// result is 0 only after the done message; a failed read leaves -1 with recvfrom's errno.
	close(fd);
	return result;
}

} // namespace ember
