// services.cpp: service names and ports, from /etc/services or a built-in table of the common
// ones, and the protocol table.
#include "resolver/lookup.h"
#include <arpa/inet.h>
#include <stdlib.h>
#include <string.h>

namespace ember {

namespace {

// Bits of known_service::protocols; search_table walks them from TCP up to UDP, so TCP is offered
// first when both fit.
enum { TCP = 1, UDP = 2 };

// alias is null for entries without one, and then only name is compared.
struct known_service {
	const char *name;
	unsigned short port;
	unsigned char protocols;
	const char *alias;
};

// Used only when the services file cannot be read, as on a freshly booted initramfs.
constexpr known_service common_services[] = {
	{"echo", 7, TCP | UDP, nullptr},       {"discard", 9, TCP | UDP, "sink"},
	{"daytime", 13, TCP | UDP, nullptr},   {"ftp-data", 20, TCP, nullptr},
	{"ftp", 21, TCP, nullptr},             {"ssh", 22, TCP, nullptr},
	{"telnet", 23, TCP, nullptr},          {"smtp", 25, TCP, "mail"},
	{"time", 37, TCP | UDP, nullptr},      {"whois", 43, TCP, "nicname"},
	{"domain", 53, TCP | UDP, nullptr},    {"bootps", 67, UDP, nullptr},
	{"bootpc", 68, UDP, nullptr},          {"tftp", 69, UDP, nullptr},
	{"finger", 79, TCP, nullptr},          {"http", 80, TCP, "www"},
	{"kerberos", 88, TCP | UDP, nullptr},  {"pop3", 110, TCP, "pop-3"},
	{"sunrpc", 111, TCP | UDP, "portmapper"}, {"auth", 113, TCP, "ident"},
	{"nntp", 119, TCP, nullptr},           {"ntp", 123, UDP, nullptr},
	{"netbios-ns", 137, UDP, nullptr},     {"netbios-dgm", 138, UDP, nullptr},
	{"netbios-ssn", 139, TCP, nullptr},    {"imap2", 143, TCP, "imap"},
	{"snmp", 161, TCP | UDP, nullptr},     {"snmp-trap", 162, TCP | UDP, nullptr},
	{"ldap", 389, TCP | UDP, nullptr},     {"https", 443, TCP | UDP, nullptr},
	{"microsoft-ds", 445, TCP, nullptr},   {"syslog", 514, UDP, nullptr},
	{"printer", 515, TCP, "spooler"},      {"submission", 587, TCP, nullptr},
	{"ldaps", 636, TCP | UDP, nullptr},    {"rsync", 873, TCP, nullptr},
	{"imaps", 993, TCP, nullptr},          {"pop3s", 995, TCP, nullptr},
	{"nfs", 2049, TCP | UDP, nullptr},     {"iscsi-target", 3260, TCP, nullptr},
	{"mysql", 3306, TCP, nullptr},         {"postgresql", 5432, TCP, nullptr},
};

// Case-sensitive; with count 0 nothing matches.
bool matches(const char *name, const char *const *names, int count)
{
	for (int i = 0; i < count; i++)
		if (strcmp(names[i], name) == 0)
			return true;
	return false;
}

void fill(service_match &out, const char *name, const char *protocol, int port,
          const char *const *aliases, int alias_count)
{
	// strncpy stops one byte short, so the last byte keeps the zero that find_service's memset put
	// there, even for a name that is too long.
	strncpy(out.name, name, sizeof out.name - 1);
	strncpy(out.protocol, protocol, sizeof out.protocol - 1);
	out.port = port;
	out.alias_count = 0;
	// At most four aliases are kept; any further ones are dropped.
	for (int i = 0; i < alias_count && i < 4; i++)
		strncpy(out.aliases[out.alias_count++], aliases[i], sizeof out.aliases[0] - 1);
}

// The first entry that fits wins, and its first allowed protocol is used. For example, "domain"
// with a null protocol gives tcp/53, and with "udp" it gives udp/53.
bool search_table(const char *name, int port, const char *protocol, service_match &out)
{
	for (const known_service &s : common_services) {
		const char *names[2] = {s.name, s.alias};
		// With a name, the entry's name or alias must equal it; without one, the host-order port
		// decides.
		if (name ? !matches(name, names, s.alias ? 2 : 1) : s.port != port)
			continue;
		for (int bit = TCP; bit <= UDP; bit <<= 1) {
			const char *p = bit == TCP ? "tcp" : "udp";
			if ((s.protocols & bit) && (!protocol || strcmp(protocol, p) == 0)) {
				// names + 1 is the alias slot, passed only when the alias is set.
				fill(out, s.name, p, s.port, names + 1, s.alias ? 1 : 0);
				return true;
			}
		}
	}
	return false;
}

} // namespace

// Lines are "name port/protocol aliases..."; the first line that fits wins.
bool find_service(const char *path, const char *name, int port, const char *protocol,
                  service_match &out)
{
	// Clearing out first keeps every string fill copies terminated and leaves no stale aliases.
	memset(&out, 0, sizeof out);
	FILE *f = fopen(path, "re");
	if (!f)
		return search_table(name, port, protocol, out);
	char line[512], *words[6];
	bool found = false;
	// Reading stops at the first fitting line, so an earlier line shadows later duplicates.
	while (!found && read_line(f, line, sizeof line)) {
		// At most six words are taken, so a line offers at most four aliases.
		int n = split_words(line, words, 6);
		if (n < 2)
			continue;
		char *slash = strchr(words[1], '/');
		// A field with no slash, or an empty port before it, is not a service line.
		if (!slash || slash == words[1])
			continue;
		*slash = 0;
		char *end;
		unsigned long number = strtoul(words[1], &end, 10);
		// The whole port must be a decimal number up to 65535. For example, "80/tcp" gives 80 with
		// end on the zero written over the slash, while "80x/tcp" stops at 'x' and the line is
		// skipped.
		if (*end || number > 65535 || (protocol && strcmp(slash + 1, protocol) != 0))
			continue;
		if (name ? strcmp(words[0], name) != 0 && !matches(name, words + 2, n - 2)
		         : (int)number != port)
			continue;
		fill(out, words[0], slash + 1, (int)number, words + 2, n - 2);
		found = true;
	}
	fclose(f);
	return found;
}

} // namespace ember

namespace {

// One shared record: each lookup overwrites the previous result, and the returned pointer points
// into it.
struct service_record {
	struct servent entry;
	// Four aliases plus the terminating null.
	char *aliases[5];
	ember::service_match match;
} service_result;

struct servent *service_entry(bool found)
{
	if (!found)
		return nullptr;
	service_record &r = service_result;
	r.entry.s_name = r.match.name;
	r.entry.s_proto = r.match.protocol;
	// s_port is kept in network byte order, while the match holds host order.
	r.entry.s_port = htons((unsigned short)r.match.port);
	for (int i = 0; i < r.match.alias_count; i++)
		r.aliases[i] = r.match.aliases[i];
	r.aliases[r.match.alias_count] = nullptr;
	r.entry.s_aliases = r.aliases;
	return &r.entry;
}

struct known_protocol {
	const char *name;
	const char *alias;
	int number;
};

constexpr known_protocol protocols[] = {
	{"ip", "IP", 0},          {"icmp", "ICMP", 1},         {"igmp", "IGMP", 2},
	{"ipencap", "IP-ENCAP", 4}, {"tcp", "TCP", 6},         {"udp", "UDP", 17},
	{"ipv6", "IPv6", 41},     {"ipv6-route", "IPv6-Route", 43},
	{"ipv6-frag", "IPv6-Frag", 44}, {"gre", "GRE", 47},    {"esp", "IPSEC-ESP", 50},
	{"ah", "IPSEC-AH", 51},   {"ipv6-icmp", "IPv6-ICMP", 58}, {"ipv6-nonxt", "IPv6-NoNxt", 59},
	{"ipv6-opts", "IPv6-Opts", 60}, {"pim", "PIM", 103},   {"sctp", "SCTP", 132},
	{"udplite", "UDPLite", 136}, {"raw", "RAW", 255},
};

struct {
	struct protoent entry;
	char *aliases[2];
} protocol_result;

// The protoent fields are char *, so the table's constant strings are cast. The single alias is
// followed by a null.
struct protoent *protocol_entry(const known_protocol *p)
{
	if (!p)
		return nullptr;
	protocol_result.entry.p_name = const_cast<char *>(p->name);
	protocol_result.aliases[0] = const_cast<char *>(p->alias);
	protocol_result.aliases[1] = nullptr;
	protocol_result.entry.p_aliases = protocol_result.aliases;
	protocol_result.entry.p_proto = p->number;
	return &protocol_result.entry;
}

} // namespace

extern "C" {

// The port -1 is never compared, because a name is given. The match is filled in place so that
// service_entry can point at it.
struct servent *getservbyname(const char *name, const char *protocol)
{
	return service_entry(ember::find_service("/etc/services", name, -1, protocol, service_result.match));
}

struct servent *getservbyport(int port, const char *protocol)
{
	// The caller passes the port in network order and find_service compares host order. For
	// example, htons(53) becomes 53.
	return service_entry(ember::find_service("/etc/services", nullptr, ntohs((unsigned short)port),
	                                         protocol, service_result.match));
}

struct protoent *getprotobyname(const char *name)
{
	// Exact comparison against the name and its alias: "tcp" and "TCP" both match, but "Tcp" does
	// not.
	for (const known_protocol &p : protocols)
		if (strcmp(p.name, name) == 0 || strcmp(p.alias, name) == 0)
			return protocol_entry(&p);
	return protocol_entry(nullptr);
}

struct protoent *getprotobynumber(int number)
{
	// Numbers are unique in the table, so the first hit is the only one.
	for (const known_protocol &p : protocols)
		if (p.number == number)
			return protocol_entry(&p);
	return protocol_entry(nullptr);
}

}
