// builtin_services: without a services file the common services still resolve, from the
// library's own table, by name, alias and port, per protocol.
#include <string.h>
#include "check.h"
#include "../../resolver/lookup.h"

int main()
{
	// Each row is one look-up: a name or null, a port or -1 for none, a protocol or null for any,
	// whether it must be found, and what the match must then hold.
	static const struct {
		const char *name;
		int port;
		const char *protocol;
		bool found;
		const char *want_name, *want_protocol;
		int want_port;
	} rows[] = {
		{"http", -1, "tcp", true, "http", "tcp", 80},
		{"www", -1, nullptr, true, "http", "tcp", 80},
		{"domain", -1, "udp", true, "domain", "udp", 53},
		{"ntp", -1, nullptr, true, "ntp", "udp", 123},
		{"ntp", -1, "tcp", false, nullptr, nullptr, 0},
		{"tftp", -1, "udp", true, "tftp", "udp", 69},
		{"no-such-service", -1, nullptr, false, nullptr, nullptr, 0},
		{nullptr, 22, "tcp", true, "ssh", "tcp", 22},
		{nullptr, 67, nullptr, true, "bootps", "udp", 67},
		{nullptr, 2049, "udp", true, "nfs", "udp", 2049},
		{nullptr, 4242, nullptr, false, nullptr, nullptr, 0},
	};
	for (const auto &row : rows) {
		ember::service_match m;
		// The services path does not exist, so every hit below has to come from the built-in
		// table.
		bool found = ember::find_service("/no/such/services", row.name, row.port, row.protocol, m);
		CHECK_INT(found, row.found);
		// Fields are read only on an agreed hit; a wrong hit or miss is already reported by the
		// line above.
		if (found && row.found) {
			CHECK_STR(m.name, row.want_name);
			CHECK_STR(m.protocol, row.want_protocol);
			CHECK_INT(m.port, row.want_port);
		}
	}
	ember::service_match m;
	// http carries exactly one alias, www, which is how the second row finds it by name.
	CHECK(ember::find_service("/no/such/services", "http", -1, "tcp", m) && m.alias_count == 1);
	CHECK_STR(m.aliases[0], "www");
	return check_done();
}
