// lookup.cpp: from a name to its addresses and back: numbers, the hosts file, then DNS.
#include "resolver/lookup.h"
#include <arpa/inet.h>
#include <arpa/nameser.h>
#include <string.h>
#include <strings.h>

namespace ember {

void address_list::add(int family, const void *bytes)
{
	for (int i = 0; i < count; i++)
		if (items[i].family == family && memcmp(items[i].bytes, bytes, address_size(family)) == 0)
			return;
	if (count == MAX_ADDRESSES)
		return;
	items[count].family = family;
	memset(items[count].bytes, 0, sizeof items[count].bytes);
	memcpy(items[count].bytes, bytes, address_size(family));
	count++;
}

bool parse_ipv6(const char *text, unsigned char *bytes)
{
	const char *colon = strrchr(text, ':');
	if (!colon || !strchr(colon, '.'))
		return inet_pton(AF_INET6, text, bytes) == 1;
	// The dotted tail stands for the last two groups: parse the head with two zero groups in
	// their place, then put the four bytes there.
	char head[INET6_ADDRSTRLEN];
	size_t n = (size_t)(colon + 1 - text);
	unsigned char tail[4];
	if (n + 4 > sizeof head || inet_pton(AF_INET, colon + 1, tail) != 1)
		return false;
	memcpy(head, text, n);
	strcpy(head + n, "0:0");
	if (inet_pton(AF_INET6, head, bytes) != 1)
		return false;
	memcpy(bytes + 12, tail, 4);
	return true;
}

namespace {

// "localhost" and names under it are the machine itself, also when no hosts file says so.
bool is_localhost(const char *name)
{
	size_t n = strlen(name);
	if (n && name[n - 1] == '.')
		n--;
	return (n == 9 && strncasecmp(name, "localhost", 9) == 0) ||
	       (n > 10 && strncasecmp(name + n - 10, ".localhost", 10) == 0);
}

void copy_name(char *to, const char *name)
{
	strncpy(to, name, address_list::NAME_SIZE - 1);
	to[address_list::NAME_SIZE - 1] = 0;
}

} // namespace

int lookup_name(const char *name, int family, address_list &out)
{
	memset(&out, 0, sizeof out);
	unsigned char bytes[16];
	static const int families[] = {AF_INET, AF_INET6};
	for (int f : families)
		if ((family == AF_UNSPEC || family == f) &&
		    (f == AF_INET ? inet_pton(f, name, bytes) == 1 : parse_ipv6(name, bytes))) {
			out.add(f, bytes);
			copy_name(out.canonical, name);
			return 0;
		}
	if (!*name)
		return HOST_NOT_FOUND;
	if (hosts_by_name(name, family, out)) {
		// IPv4 first, each family in the file's order.
		address_list sorted = out;
		int n = 0;
		for (int pass = 0; pass < 2; pass++)
			for (int i = 0; i < out.count; i++)
				if ((out.items[i].family == AF_INET) == (pass == 0))
					sorted.items[n++] = out.items[i];
		memcpy(out.items, sorted.items, sizeof out.items);
		return 0;
	}
	if (is_localhost(name)) {
		static const unsigned char v4[4] = {127, 0, 0, 1};
		static const unsigned char v6[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
		if (family != AF_INET6)
			out.add(AF_INET, v4);
		if (family != AF_INET)
			out.add(AF_INET6, v6);
		copy_name(out.canonical, name);
		return 0;
	}
	ensure_resolver_init();
	int e4 = family != AF_INET6 ? dns_addresses(name, ns_t_a, out) : 0;
	// A name that does not exist has no IPv6 addresses either, and servers that did not answer
	// would not answer the second question.
	int e6 = family != AF_INET && e4 != HOST_NOT_FOUND && e4 != TRY_AGAIN
	       ? dns_addresses(name, ns_t_aaaa, out) : 0;
	if (out.count) {
		if (!out.canonical[0])
			copy_name(out.canonical, name);
		return 0;
	}
	if (e4 == TRY_AGAIN || e6 == TRY_AGAIN)
		return TRY_AGAIN;
	if (e4 == NO_DATA || e6 == NO_DATA)
		return NO_DATA;
	return e4 ? e4 : e6 ? e6 : HOST_NOT_FOUND;
}

int lookup_address(int family, const void *bytes, char *name, int size)
{
	if (hosts_by_address(family, bytes, name, size))
		return 0;
	ensure_resolver_init();
	return dns_name_of(family, bytes, name, size);
}

} // namespace ember
