// lookup.h: what the resolver's files share: address lists, the hosts file, DNS answers.
#ifndef EMBER_RESOLVER_LOOKUP_H
#define EMBER_RESOLVER_LOOKUP_H

#include <netdb.h>
#include <stdio.h>

namespace ember {

// The addresses found for one name, in the order found, IPv4 and IPv6 mixed; names up to the
// longest a DNS name can be.
struct address_list {
	enum { MAX_ADDRESSES = 16, MAX_ALIASES = 8, NAME_SIZE = 256 };
	int count;
	struct {
		int family;
		unsigned char bytes[16];
	} items[MAX_ADDRESSES];
	char canonical[NAME_SIZE];
	int alias_count;
	char aliases[MAX_ALIASES][NAME_SIZE];

	void add(int family, const void *bytes);
};

inline int address_size(int family)
{
	return family == AF_INET6 ? 16 : 4;
}

// Splits a line of a configuration file into words, dropping a comment from '#' on; the
// words are cut in place. Returns the number of words (at most max).
int split_words(char *line, char **words, int max);
// Reads one line; a line longer than the buffer is read whole and its tail dropped. False at
// the end of the file.
bool read_line(FILE *file, char *line, int size);

// Looks the name up in /etc/hosts: every line that carries it adds its address when the family
// fits (AF_UNSPEC for any). The first such line gives the canonical name and aliases.
bool hosts_by_name(const char *name, int family, address_list &out);
// The first name of the first line with this address, into name.
bool hosts_by_address(int family, const void *bytes, char *name, int size);

// Queries the name servers for the addresses of one type (A or AAAA), following CNAME records;
// the canonical name is set when one came. Returns 0 or an h_errno code.
int dns_addresses(const char *name, int type, address_list &out);
// The name of an address, from its PTR record. Returns 0 or an h_errno code.
int dns_name_of(int family, const void *bytes, char *name, int size);

// Numbers, then the hosts file, then DNS; family AF_INET, AF_INET6 or AF_UNSPEC (IPv4 first).
// Returns 0 or an h_errno code.
int lookup_name(const char *name, int family, address_list &out);
// A name for an address from the hosts file or DNS. Returns 0 or an h_errno code.
int lookup_address(int family, const void *bytes, char *name, int size);

// An IPv6 address in text, also with a dotted IPv4 tail ("::ffff:192.0.2.1").
bool parse_ipv6(const char *text, unsigned char *bytes);

// Loads the resolver's settings unless a program or an earlier look-up already did.
void ensure_resolver_init();

// A service of the services file (path), or of the built-in table when that cannot be read.
// Port in host byte order; protocol null for any. The names are copied into the result.
struct service_match {
	char name[32];
	char protocol[8];
	int port;
	int alias_count;
	char aliases[4][32];
};
bool find_service(const char *path, const char *name, int port, const char *protocol,
                  service_match &out);

} // namespace ember

#endif
