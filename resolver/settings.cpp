// settings.cpp: the resolver's state and reading it from /etc/resolv.conf.
#include "resolver/lookup.h"
#include <resolv.h>
#include <arpa/inet.h>
#include <net/if.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

extern "C" {
struct __res_state _res;
}

namespace {

// IPv6 servers live here; _res._u._ext points at them.
struct sockaddr_in6 ipv6_servers[MAXNS];

int option_value(const char *text, int max)
{
	int v = atoi(text);
	return v < 0 ? 0 : v > max ? max : v;
}

// Copies the words into defdname, one after another, and points the search list at them;
// what does not fit is left out.
void set_search(char **words, int count)
{
	char *p = _res.defdname, *end = _res.defdname + sizeof _res.defdname;
	int n = 0;
	for (int i = 0; i < count && n < MAXDNSRCH; i++) {
		size_t length = strlen(words[i]) + 1;
		if (length > (size_t)(end - p))
			break;
		_res.dnsrch[n++] = static_cast<char *>(memcpy(p, words[i], length));
		p += length;
	}
	_res.dnsrch[n] = nullptr;
	if (!n)
		_res.defdname[0] = 0;
}

// The text before a '%', copied; zone gets what follows it (empty without one).
const char *address_part(const char *text, const char *&zone)
{
	static char copy[INET6_ADDRSTRLEN];
	const char *percent = strchr(text, '%');
	zone = percent ? percent + 1 : "";
	if (!percent)
		return text;
	size_t n = (size_t)(percent - text) < sizeof copy - 1 ? (size_t)(percent - text) : sizeof copy - 1;
	memcpy(copy, text, n);
	copy[n] = 0;
	return copy;
}

void add_server(const char *text)
{
	const char *zone;
	int n = _res.nscount;
	if (n >= MAXNS)
		return;
	struct sockaddr_in *v4 = &_res.nsaddr_list[n];
	struct sockaddr_in6 *v6 = &ipv6_servers[n];
	memset(v4, 0, sizeof *v4);
	memset(v6, 0, sizeof *v6);
	if (inet_pton(AF_INET, text, &v4->sin_addr) == 1) {
		v4->sin_family = AF_INET;
		v4->sin_port = htons(NS_DEFAULTPORT);
		_res._u._ext.nsaddrs[n] = nullptr;
	} else if (ember::parse_ipv6(address_part(text, zone), v6->sin6_addr.s6_addr)) {
		// A link-local server names its interface: "fe80::1%eth0" or "fe80::1%2".
		if (*zone) {
			char *end;
			unsigned long index = strtoul(zone, &end, 10);
			v6->sin6_scope_id = *end ? if_nametoindex(zone) : (uint32_t)index;
			if (!v6->sin6_scope_id)
				return;
		}
		v6->sin6_family = AF_INET6;
		v6->sin6_port = htons(NS_DEFAULTPORT);
		_res._u._ext.nsaddrs[n] = v6;
	} else {
		return;
	}
	_res.nscount = n + 1;
	_res._u._ext.nscount = (uint16_t)(n + 1);
}

} // namespace

namespace ember {

void ensure_resolver_init()
{
	if (!(_res.options & RES_INIT))
		res_init();
}

} // namespace ember

extern "C" {

// The last "domain" or "search" line wins. Without either, the search list is the domain of
// the host name, when it has one.
int res_init(void)
{
	unsigned short id = _res.id;
	memset(&_res, 0, sizeof _res);
	_res.id = id;
	_res.retrans = RES_TIMEOUT;
	_res.retry = RES_DFLRETRY;
	_res.ndots = 1;
	_res.options = RES_DEFAULT;
	_res._vcsock = -1;
	bool searched = false;
	FILE *f = fopen(_PATH_RESCONF, "re");
	if (f) {
		char line[512], *words[MAXDNSRCH + 1];
		while (ember::read_line(f, line, sizeof line)) {
			int n = ember::split_words(line, words, MAXDNSRCH + 1);
			if (n < 2)
				continue;
			if (strcmp(words[0], "nameserver") == 0) {
				add_server(words[1]);
			} else if (strcmp(words[0], "domain") == 0) {
				set_search(words + 1, 1);
				searched = true;
			} else if (strcmp(words[0], "search") == 0) {
				set_search(words + 1, n - 1);
				searched = true;
			} else if (strcmp(words[0], "options") == 0) {
				for (int i = 1; i < n; i++) {
					const char *w = words[i];
					if (strncmp(w, "ndots:", 6) == 0)
						_res.ndots = option_value(w + 6, RES_MAXNDOTS) & 15;
					else if (strncmp(w, "timeout:", 8) == 0)
						_res.retrans = option_value(w + 8, RES_MAXRETRANS);
					else if (strncmp(w, "attempts:", 9) == 0)
						_res.retry = option_value(w + 9, RES_MAXRETRY);
					else if (strcmp(w, "rotate") == 0)
						_res.options |= RES_ROTATE;
					else if (strcmp(w, "use-vc") == 0)
						_res.options |= RES_USEVC;
				}
			}
		}
		fclose(f);
	}
	if (_res.retrans < 1)
		_res.retrans = 1;
	if (_res.retry < 1)
		_res.retry = 1;
	if (!_res.nscount)
		add_server("127.0.0.1");
	char host[256];
	if (!searched && gethostname(host, sizeof host) == 0) {
		char *dot = strchr(host, '.');
		if (dot && dot[1])
			set_search(&++dot, 1);
	}
	_res.options |= RES_INIT;
	return 0;
}

}
