// hosts.cpp: look-ups in /etc/hosts, by name and by address.
#include "resolver/lookup.h"
#include <arpa/inet.h>
#include <string.h>
#include <strings.h>

namespace ember {

namespace {

// The address of a hosts line, which must be written in the standard numeric form.
int parse_address(const char *text, unsigned char *bytes)
{
	// IPv4 form is tried first, then IPv6.
	if (inet_pton(AF_INET, text, bytes) == 1)
		return AF_INET;
	if (parse_ipv6(text, bytes))
		return AF_INET6;
	return 0;
}

} // namespace

bool hosts_by_name(const char *name, int family, address_list &out)
{
	FILE *f = fopen("/etc/hosts", "re");
	if (!f)
		return false;
	char line[512], *words[2 + address_list::MAX_ALIASES];
	bool named = false;
	while (read_line(f, line, sizeof line)) {
		// Words beyond the limit are dropped; word 0 is the address and the rest are names.
		int n = split_words(line, words, 2 + address_list::MAX_ALIASES);
		int i = 1;
		// The name may match any name on the line, the first or any alias.
		while (i < n && strcasecmp(words[i], name) != 0)
			i++;
		if (i >= n)
			continue;
		unsigned char bytes[16];
		int found = parse_address(words[0], bytes);
		// A line whose address is unreadable or of another family is skipped.
		if (!found || (family != AF_UNSPEC && found != family))
			continue;
		out.add(found, bytes);
		// The canonical name and aliases come from the first matching line only; later lines add
		// only addresses.
		if (!named) {
			named = true;
			strncpy(out.canonical, words[1], sizeof out.canonical - 1);
			for (int a = 2; a < n && out.alias_count < address_list::MAX_ALIASES; a++)
				strncpy(out.aliases[out.alias_count++], words[a], address_list::NAME_SIZE - 1);
		}
	}
	fclose(f);
	return named;
}

bool hosts_by_address(int family, const void *bytes, char *name, int size)
{
	FILE *f = fopen("/etc/hosts", "re");
	if (!f)
		return false;
	char line[512], *words[2];
	bool found = false;
	// Stops at the first matching line.
	while (!found && read_line(f, line, sizeof line)) {
		unsigned char here[16];
		// Only the address and the first name are read, and the first name is what is returned; a
		// name too long for the buffer is skipped.
		if (split_words(line, words, 2) == 2 && parse_address(words[0], here) == family &&
		    memcmp(here, bytes, address_size(family)) == 0 && (int)strlen(words[1]) < size) {
			strcpy(name, words[1]);
			found = true;
		}
	}
	fclose(f);
	return found;
}

} // namespace ember
