// getaddrinfo.cpp: names and services to socket addresses, and the texts of its codes.
#include "resolver/lookup.h"
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>

namespace {

// One allocation per entry: the entry, its address, and for the first its canonical name.
struct entry_block {
	// info comes first, so the addrinfo pointer handed out is also the start of the block, and
	// freeaddrinfo can free it directly.
	struct addrinfo info;
	union {
		struct sockaddr_in v4;
		struct sockaddr_in6 v6;
	} address;
	// Room for the canonical name, sized by the extra bytes given to calloc, and only in the first
	// entry.
	char name[];
};

struct socket_kind {
	int type, protocol;
	const char *name;
};

// The order here is the order of ports[k] and of the entries made for each address; the raw kind
// has no name, so no service name is looked up for it.
constexpr socket_kind kinds[] = {
	{SOCK_STREAM, IPPROTO_TCP, "tcp"},
	{SOCK_DGRAM, IPPROTO_UDP, "udp"},
	{SOCK_RAW, 0, nullptr},
};

// Any flag outside this set makes getaddrinfo fail with EAI_BADFLAGS.
constexpr int known_flags = AI_PASSIVE | AI_CANONNAME | AI_NUMERICHOST | AI_V4MAPPED | AI_ALL |
                            AI_ADDRCONFIG | AI_NUMERICSERV;

// Which families have an address other than loopback on some interface. When neither has,
// the machine is taken to use both (its loopback alone), so that "localhost" still resolves.
void configured_families(bool &v4, bool &v6)
{
	v4 = v6 = false;
	struct ifaddrs *list;
	// If the interfaces cannot be read, both families count as configured, so no address is
	// filtered out.
	if (getifaddrs(&list) != 0) {
		v4 = v6 = true;
		return;
	}
	for (struct ifaddrs *i = list; i; i = i->ifa_next) {
		if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK))
			continue;
		v4 |= i->ifa_addr->sa_family == AF_INET;
		v6 |= i->ifa_addr->sa_family == AF_INET6;
	}
	freeifaddrs(list);
	if (!v4 && !v6)
		v4 = v6 = true;
}

// The port of service for one kind of socket: numbers as they are, names from the services
// file. -1 when the name is unknown for that protocol.
int port_of(const char *service, const socket_kind &kind, bool numeric_only)
{
	// Without a service, every kind gets port 0.
	if (!service)
		return 0;
	char *end;
	unsigned long n = strtoul(service, &end, 10);
	// Only a plain decimal number counts as numeric; an explicit sign is refused. A number above
	// 65535, such as "70000", gives -2.
	if (*service && *service != '-' && *service != '+' && !*end)
		return n <= 65535 ? (int)n : -2;
	// -2 means the name may not be looked up at all (numeric-only, or a raw socket), as opposed to
	// -1 for a name the services file lacks.
	if (numeric_only || !kind.name)
		return -2;
	ember::service_match match;
	return ember::find_service("/etc/services", service, -1, kind.name, match) ? match.port : -1;
}

// A numeric IPv6 address may carry a zone: "fe80::1%eth0" or "fe80::1%2".
bool numeric_v6(const char *text, unsigned char *bytes, unsigned *scope)
{
	const char *percent = strchr(text, '%');
	char copy[INET6_ADDRSTRLEN];
	if (percent) {
		if ((size_t)(percent - text) >= sizeof copy)
			return false;
		memcpy(copy, text, (size_t)(percent - text));
		copy[percent - text] = 0;
		text = copy;
	}
	if (!ember::parse_ipv6(text, bytes))
		return false;
	*scope = 0;
	if (percent) {
		char *end;
		unsigned long n = strtoul(percent + 1, &end, 10);
		*scope = percent[1] && !*end ? (unsigned)n : if_nametoindex(percent + 1);
		if (!*scope)
			return false;
	}
	return true;
}

} // namespace

extern "C" {

int getaddrinfo(const char *node, const char *service, const struct addrinfo *hints,
                struct addrinfo **result)
{
	// With no hints, a zeroed record stands in: any family, any socket type, any protocol.
	struct addrinfo none = {};
	const struct addrinfo &h = hints ? *hints : none;
	// Without hints the flags default to V4MAPPED and ADDRCONFIG.
	int flags = hints ? h.ai_flags : AI_V4MAPPED | AI_ADDRCONFIG;
	if (flags & ~known_flags)
		return EAI_BADFLAGS;
	if ((flags & AI_CANONNAME) && !node)
		return EAI_BADFLAGS;
	if (h.ai_family != AF_UNSPEC && h.ai_family != AF_INET && h.ai_family != AF_INET6)
		return EAI_FAMILY;
	if (h.ai_socktype != 0 && h.ai_socktype != SOCK_STREAM && h.ai_socktype != SOCK_DGRAM &&
	    h.ai_socktype != SOCK_RAW)
		return EAI_SOCKTYPE;
	if (!node && !service)
		return EAI_NONAME;

	// The socket kinds asked for, and the service's port for each.
	int ports[3], wanted = 0;
	bool any_port = false, refused = false;
	for (int k = 0; k < 3; k++) {
		ports[k] = -1;
		const socket_kind &kind = kinds[k];
		// A socket type of 0 selects TCP and UDP but never the raw kind.
		bool type_fits = h.ai_socktype ? h.ai_socktype == kind.type : kind.type != SOCK_RAW;
		// The raw kind accepts any protocol and passes the caller's on.
		bool protocol_fits = !h.ai_protocol || kind.type == SOCK_RAW || h.ai_protocol == kind.protocol;
		if (!type_fits || !protocol_fits)
			continue;
		wanted++;
		ports[k] = port_of(service, kind, flags & AI_NUMERICSERV);
		refused |= ports[k] == -2;
		any_port |= ports[k] >= 0;
	}
	if (!wanted)
		return EAI_SOCKTYPE;
	// With no usable port, a refused service under AI_NUMERICSERV is EAI_NONAME; otherwise it is
	// EAI_SERVICE.
	if (!any_port)
		return refused && service && (flags & AI_NUMERICSERV) ? EAI_NONAME : EAI_SERVICE;

	ember::address_list list;
	// The list is zeroed so its counts start at 0 and its canonical name is empty and terminated.
	memset(&list, 0, sizeof list);
	unsigned scope = 0;
	int family = h.ai_family;
	// Without a node, each allowed family gets the wildcard address when passive and the loopback
	// address otherwise.
	if (!node) {
		static const unsigned char any[16] = {}, loop4[4] = {127, 0, 0, 1};
		static const unsigned char loop6[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
		bool passive = flags & AI_PASSIVE;
		if (family != AF_INET6)
			list.add(AF_INET, passive ? any : loop4);
		if (family != AF_INET)
			list.add(AF_INET6, passive ? any : loop6);
	} else {
		unsigned char bytes[16];
		bool v6 = numeric_v6(node, bytes, &scope);
		// IPv4 is tried only when the text is not IPv6.
		bool v4 = !v6 && inet_pton(AF_INET, node, bytes) == 1;
		if (v4 || v6) {
			int f = v4 ? AF_INET : AF_INET6;
			// A numeric IPv4 address asked for as IPv6 with AI_V4MAPPED becomes ::ffff:a.b.c.d.
			if (family == AF_INET6 && f == AF_INET && (flags & AI_V4MAPPED)) {
				unsigned char mapped[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
				memcpy(mapped + 12, bytes, 4);
				list.add(AF_INET6, mapped);
			} else if (family != AF_UNSPEC && family != f) {
				return EAI_NONAME;
			} else {
				list.add(f, bytes);
			}
			// A numeric node is its own canonical name; at most size - 1 bytes are copied, so the
			// last byte stays zero from the memset.
			strncpy(list.canonical, node, sizeof list.canonical - 1);
		} else if (flags & AI_NUMERICHOST) {
			return EAI_NONAME;
		} else {
			// When mapping is allowed, every family is looked up, so IPv4 results can be mapped
			// afterwards.
			int code = ember::lookup_name(node, family == AF_INET6 && (flags & AI_V4MAPPED) ? AF_UNSPEC : family, list);
			if (code == TRY_AGAIN)
				return EAI_AGAIN;
			if (code == NO_RECOVERY)
				return EAI_FAIL;
			if (code)
				return EAI_NONAME;
		}
	}

	bool has_v4 = true, has_v6 = true;
	// The interface filter applies only to a named node; the wildcard and loopback addresses are
	// always kept.
	if ((flags & AI_ADDRCONFIG) && node)
		configured_families(has_v4, has_v6);
	bool mapping = family == AF_INET6 && (flags & AI_V4MAPPED);
	bool native_v6 = false;
	// Whether any native IPv6 address came decides below whether mapped IPv4 ones are also given.
	for (int i = 0; i < list.count; i++)
		native_v6 |= list.items[i].family == AF_INET6;

	struct addrinfo *head = nullptr, **tail = &head;
	for (int i = 0; i < list.count; i++) {
		int f = list.items[i].family;
		unsigned char bytes[16];
		memcpy(bytes, list.items[i].bytes, 16);
		if (f == AF_INET && mapping) {
			// Mapped IPv4 addresses only when no IPv6 one came, or when all are asked for.
			if (native_v6 && !(flags & AI_ALL))
				continue;
			memmove(bytes + 12, bytes, 4);
			memset(bytes, 0, 10);
			bytes[10] = bytes[11] = 0xff;
			f = AF_INET6;
		} else if (family != AF_UNSPEC && f != family) {
			continue;
		}
		// A mapped address has f AF_INET6 but came from IPv4, so the last test lets it through
		// even when no IPv6 address is configured.
		if ((f == AF_INET && !has_v4) || (f == AF_INET6 && !has_v6 && list.items[i].family == AF_INET6))
			continue;
		for (int k = 0; k < 3; k++) {
			if (ports[k] < 0)
				continue;
			// extra is nonzero only while head is still null, so only the first entry carries the
			// canonical name.
			size_t extra = !head && (flags & AI_CANONNAME) ? strlen(list.canonical) + 1 : 0;
			// calloc zeroes the block, leaving ai_next, ai_canonname and the unused sockaddr
			// fields zero.
			entry_block *b = static_cast<entry_block *>(calloc(1, sizeof(entry_block) + extra));
			if (!b) {
				freeaddrinfo(head);
				return EAI_MEMORY;
			}
			b->info.ai_family = f;
			b->info.ai_socktype = kinds[k].type;
			b->info.ai_protocol = kinds[k].type == SOCK_RAW ? h.ai_protocol : kinds[k].protocol;
			b->info.ai_addr = reinterpret_cast<struct sockaddr *>(&b->address);
			if (f == AF_INET) {
				b->address.v4.sin_family = AF_INET;
				b->address.v4.sin_port = htons((unsigned short)ports[k]);
				memcpy(&b->address.v4.sin_addr, bytes, 4);
				b->info.ai_addrlen = sizeof b->address.v4;
			} else {
				b->address.v6.sin6_family = AF_INET6;
				b->address.v6.sin6_port = htons((unsigned short)ports[k]);
				memcpy(&b->address.v6.sin6_addr, bytes, 16);
				// The scope comes from a numeric zone on the node and is 0 otherwise.
				b->address.v6.sin6_scope_id = scope;
				b->info.ai_addrlen = sizeof b->address.v6;
			}
			if (extra)
				b->info.ai_canonname = strcpy(b->name, list.canonical);
			*tail = &b->info;
			tail = &b->info.ai_next;
		}
	}
	// If every address was filtered out, nothing is returned.
	if (!head)
		return EAI_NONAME;
	*result = head;
	return 0;
}

void freeaddrinfo(struct addrinfo *list)
{
	while (list) {
		struct addrinfo *next = list->ai_next;
		// Each addrinfo is the start of its own block, so freeing it frees the address and name
		// with it.
		free(list);
		list = next;
	}
}

const char *gai_strerror(int code)
{
	switch (code) {
	case 0:
		return "Success";
	case EAI_BADFLAGS:
		return "Invalid flags";
	case EAI_NONAME:
		return "Name or service not known";
	case EAI_AGAIN:
		return "Temporary failure in name resolution";
	case EAI_FAIL:
		return "Unrecoverable failure in name resolution";
	case EAI_NODATA:
		return "No address for the name";
	case EAI_FAMILY:
		return "Address family not supported";
	case EAI_SOCKTYPE:
		return "Socket type not supported";
	case EAI_SERVICE:
		return "Service not available for the socket type";
	case EAI_ADDRFAMILY:
		return "No address in the requested family";
	case EAI_MEMORY:
		return "Out of memory";
	case EAI_SYSTEM:
		return "System error";
	case EAI_OVERFLOW:
		return "Buffer too small for the result";
	default:
		return "Unknown error";
	}
}

}
