// networks.cpp: network names from /etc/networks.
#include "resolver/lookup.h"
#include <stdlib.h>
#include <string.h>
#include <strings.h>

namespace {

struct {
	struct netent entry;
	char *aliases[5];
	char line[512];
} network_result;

// A network number: up to four dotted parts of 0 to 255, the last part lowest ("10.1" is
// 0x0a01), as the file writes them. False for anything else.
bool network_number(const char *text, uint32_t &value)
{
	value = 0;
	int parts = 0;
	for (const char *p = text;; p++) {
		char *end;
		if (*p < '0' || *p > '9')
			return false;
		unsigned long part = strtoul(p, &end, 10);
		if (part > 255 || ++parts > 4)
			return false;
		value = value << 8 | (uint32_t)part;
		p = end;
		if (!*p)
			return true;
		if (*p != '.')
			return false;
	}
}

// Lines are "name number aliases...".
struct netent *find(const char *name, uint32_t number, int type)
{
	FILE *f = fopen("/etc/networks", "re");
	if (!f)
		return nullptr;
	char *words[6];
	struct netent *found = nullptr;
	while (!found && ember::read_line(f, network_result.line, sizeof network_result.line)) {
		int n = ember::split_words(network_result.line, words, 6);
		uint32_t value;
		if (n < 2 || !network_number(words[1], value))
			continue;
		bool match = false;
		if (name) {
			for (int i = 0; i < n && !match; i++)
				match = i != 1 && strcasecmp(words[i], name) == 0;
		} else {
			match = type == AF_INET && value == number;
		}
		if (!match)
			continue;
		for (int i = 2; i < n; i++)
			network_result.aliases[i - 2] = words[i];
		network_result.aliases[n - 2] = nullptr;
		network_result.entry.n_name = words[0];
		network_result.entry.n_aliases = network_result.aliases;
		network_result.entry.n_addrtype = AF_INET;
		network_result.entry.n_net = value;
		found = &network_result.entry;
	}
	fclose(f);
	return found;
}

} // namespace

extern "C" {

struct netent *getnetbyname(const char *name)
{
	return find(name, 0, AF_INET);
}

struct netent *getnetbyaddr(uint32_t number, int type)
{
	return find(nullptr, number, type);
}

}
