// ifaddrs.cpp: every interface's link-layer, IPv4 and IPv6 addresses, from the kernel's lists.
#include "resolver/netlink.h"
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netpacket/packet.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>

namespace {

// Large enough for any address kind; ifa_addr and the others point at plain.
union any_address {
	struct sockaddr plain;
	struct sockaddr_in v4;
	struct sockaddr_in6 v6;
	struct sockaddr_ll link;
};

// One allocation per entry; freeifaddrs frees them one by one.
struct node {
	// entry comes first, so an ifaddrs pointer is also the node: take_address casts back to node,
	// and freeifaddrs frees it.
	struct ifaddrs entry;
	int index;
	// Marks entries from the link dump, the only ones take_address searches for names and flags.
	bool is_link;
	any_address address, netmask, other;
	char name[IF_NAMESIZE];
};

struct collection {
	// tail points at the last ifa_next, so appending keeps dump order; failed stops every later
	// callback after an allocation fails.
	struct ifaddrs *head, **tail;
	bool failed;
};

node *append(collection &c)
{
	node *n = static_cast<node *>(calloc(1, sizeof(node)));
	if (!n) {
		c.failed = true;
		return nullptr;
	}
	// The name lives inside the node, so it is freed with it.
	n->entry.ifa_name = n->name;
	*c.tail = &n->entry;
	c.tail = &n->entry.ifa_next;
	return n;
}

void take_link(const ember::netlink_header *h, const void *body, void *context)
{
	collection &c = *static_cast<collection *>(context);
	if (h->type != ember::NL_NEW_LINK || c.failed)
		return;
	const ember::link_message *link = static_cast<const ember::link_message *>(body);
	node *n = append(c);
	if (!n)
		return;
	n->index = link->index;
	n->is_link = true;
	n->entry.ifa_flags = link->flags;
	ember::netlink_attributes(h, sizeof *link, [&](unsigned type, const void *data, unsigned length) {
		any_address *to = type == ember::LINK_ADDRESS ? &n->address
		                : type == ember::LINK_BROADCAST ? &n->other : nullptr;
		// Only a name that fits is copied, and its last byte is forced to zero.
		if (type == ember::LINK_NAME && length <= IF_NAMESIZE) {
			memcpy(n->name, data, length);
			n->name[IF_NAMESIZE - 1] = 0;
		} else if (to) {
			to->link.sll_family = AF_PACKET;
			to->link.sll_ifindex = link->index;
			to->link.sll_hatype = link->type;
			// At most 8 bytes of hardware address are kept, the size of sll_addr.
			to->link.sll_halen = (unsigned char)(length < 8 ? length : 8);
			memcpy(to->link.sll_addr, data, to->link.sll_halen);
		}
	});
	// The fields are set only when their attribute came, since calloc left the families zero.
	if (n->address.link.sll_family)
		n->entry.ifa_addr = &n->address.plain;
	if (n->other.link.sll_family)
		n->entry.ifa_broadaddr = &n->other.plain;
}

void set_ip(any_address &to, int family, const void *data, unsigned length, int index)
{
	if (family == AF_INET && length == 4) {
		to.v4.sin_family = AF_INET;
		memcpy(&to.v4.sin_addr, data, 4);
	} else if (family == AF_INET6 && length == 16) {
		to.v6.sin6_family = AF_INET6;
		memcpy(&to.v6.sin6_addr, data, 16);
		const unsigned char *b = static_cast<const unsigned char *>(data);
		// Link-local and interface-local addresses name their interface.
		if ((b[0] == 0xfe && (b[1] & 0xc0) == 0x80) || (b[0] == 0xff && (b[1] & 15) <= 2))
			to.v6.sin6_scope_id = (uint32_t)index;
	}
}

// An address names its interface by index: its name and flags come from the link entry.
void take_address(const ember::netlink_header *h, const void *body, void *context)
{
	collection &c = *static_cast<collection *>(context);
	if (h->type != ember::NL_NEW_ADDRESS || c.failed)
		return;
	const ember::address_message *a = static_cast<const ember::address_message *>(body);
	if (a->family != AF_INET && a->family != AF_INET6)
		return;
	const node *link = nullptr;
	// A linear search through what is collected so far; link entries are there only because the
	// link dump runs first.
	for (struct ifaddrs *i = c.head; i && !link; i = i->ifa_next) {
		const node *k = reinterpret_cast<const node *>(i);
		if (k->is_link && k->index == (int)a->index)
			link = k;
	}
	node *n = append(c);
	if (!n)
		return;
	n->index = (int)a->index;
	// Without a matching link, the name stays empty and the flags zero.
	if (link) {
		memcpy(n->name, link->name, sizeof n->name);
		n->entry.ifa_flags = link->entry.ifa_flags;
	}
	any_address address = {}, local = {};
	ember::netlink_attributes(h, sizeof *a, [&](unsigned type, const void *data, unsigned length) {
		if (type == ember::ADDRESS_ADDRESS)
			set_ip(address, a->family, data, length, n->index);
		else if (type == ember::ADDRESS_LOCAL)
			set_ip(local, a->family, data, length, n->index);
		else if (type == ember::ADDRESS_BROADCAST)
			set_ip(n->other, a->family, data, length, n->index);
		else if (type == ember::ADDRESS_LABEL && a->family == AF_INET && length <= IF_NAMESIZE) {
			memcpy(n->name, data, length);
			n->name[IF_NAMESIZE - 1] = 0;
		}
	});
	// On a point-to-point link the "address" is the far end and the local one comes apart.
	if (local.plain.sa_family) {
		n->address = local;
		// The far end is kept only if it differs from the local address.
		if (address.plain.sa_family && memcmp(&address, &local, sizeof local) != 0)
			n->other = address;
	} else {
		n->address = address;
	}
	if (n->address.plain.sa_family)
		n->entry.ifa_addr = &n->address.plain;
	if (n->other.plain.sa_family)
		n->entry.ifa_broadaddr = &n->other.plain;
	unsigned bits = a->prefix_length;
	unsigned char *mask;
	if (a->family == AF_INET) {
		n->netmask.v4.sin_family = AF_INET;
		mask = reinterpret_cast<unsigned char *>(&n->netmask.v4.sin_addr);
		// The prefix is capped so the mask stays within its 4 or 16 bytes.
		bits = bits > 32 ? 32 : bits;
	} else {
		n->netmask.v6.sin6_family = AF_INET6;
		mask = n->netmask.v6.sin6_addr.s6_addr;
		bits = bits > 128 ? 128 : bits;
	}
	// Sets the top bits one by one: a prefix of 20 gives 0xff, 0xff, 0xf0, 0x00.
	for (unsigned i = 0; i < bits; i++)
		mask[i / 8] |= (unsigned char)(0x80 >> (i % 8));
	n->entry.ifa_netmask = &n->netmask.plain;
}

} // namespace

extern "C" {

int getifaddrs(struct ifaddrs **list)
{
	collection c = {nullptr, nullptr, false};
	c.tail = &c.head;
	// The link dump must come first, since take_address copies names and flags from link entries
	// already in the list.
	if (ember::netlink_dump(ember::NL_GET_LINK, take_link, &c) != 0 ||
	    ember::netlink_dump(ember::NL_GET_ADDRESS, take_address, &c) != 0 || c.failed) {
		// The error is chosen before freeifaddrs runs, and errno is restored after it.
		int error = c.failed ? ENOMEM : errno;
		freeifaddrs(c.head);
		errno = error;
		return -1;
	}
	*list = c.head;
	return 0;
}

void freeifaddrs(struct ifaddrs *list)
{
	while (list) {
		struct ifaddrs *next = list->ifa_next;
		free(list);
		list = next;
	}
}

}
