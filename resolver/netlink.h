// netlink.h: asking the kernel's routing socket for its lists of links and addresses.
#ifndef EMBER_RESOLVER_NETLINK_H
#define EMBER_RESOLVER_NETLINK_H

#include <stdint.h>

namespace ember {

// The kernel's message records, as the routing socket sends them.
struct netlink_header {
	uint32_t length;
	uint16_t type;
	uint16_t flags;
	uint32_t sequence;
	uint32_t port;
};

struct link_message {
	unsigned char family;
	unsigned char pad;
	unsigned short type;
	int index;
	unsigned flags;
	unsigned change;
};

struct address_message {
	unsigned char family;
	unsigned char prefix_length;
	unsigned char flags;
	unsigned char scope;
	uint32_t index;
};

struct netlink_attribute {
	uint16_t length;
	uint16_t type;
};

enum {
	NL_NEW_LINK = 16, NL_GET_LINK = 18, NL_NEW_ADDRESS = 20, NL_GET_ADDRESS = 22,
	LINK_ADDRESS = 1, LINK_BROADCAST = 2, LINK_NAME = 3,
	ADDRESS_ADDRESS = 1, ADDRESS_LOCAL = 2, ADDRESS_LABEL = 3, ADDRESS_BROADCAST = 4,
};

// Lengths in these messages are rounded up to multiples of 4.
inline uint32_t netlink_align(uint32_t n)
{
	return (n + 3) & ~3u;
}

// Dumps one of the kernel's lists (NL_GET_LINK or NL_GET_ADDRESS) and hands each message of
// it, with its body, to take. 0, or -1 with errno.
int netlink_dump(int request, void (*take)(const netlink_header *, const void *body, void *context),
                 void *context);

// Calls each(type, data, length) for the attributes that follow a body of body_size bytes.
template <typename F> void netlink_attributes(const netlink_header *h, uint32_t body_size, F each)
{
	const unsigned char *p = reinterpret_cast<const unsigned char *>(h) + netlink_align(sizeof *h) +
	                         netlink_align(body_size);
	const unsigned char *end = reinterpret_cast<const unsigned char *>(h) + h->length;
	while (p + sizeof(netlink_attribute) <= end) {
		const netlink_attribute *a = reinterpret_cast<const netlink_attribute *>(p);
		if (a->length < sizeof *a || p + a->length > end)
			break;
		each(a->type, p + sizeof *a, a->length - (unsigned)sizeof *a);
		p += netlink_align(a->length);
	}
}

} // namespace ember

#endif
