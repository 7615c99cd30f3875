// getnameinfo.cpp: socket addresses to host and service names.
#include "resolver/lookup.h"
#include <resolv.h>
#include <net/if.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>

namespace {

// An IPv6 address in its short form: the longest run of two or more zero groups (the first of
// equal runs) becomes "::", and an IPv4-mapped address ends in dotted form.
void format_v6(const unsigned char *b, char *out)
{
	static const unsigned char mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
	// IPv4-mapped means ten zero bytes and then two 0xff bytes.
	if (memcmp(b, mapped, 12) == 0) {
		sprintf(out, "::ffff:%u.%u.%u.%u", b[12], b[13], b[14], b[15]);
		return;
	}
	unsigned groups[8];
	for (int i = 0; i < 8; i++)
		groups[i] = (unsigned)b[2 * i] << 8 | b[2 * i + 1];
	// best_length starts at 1, so only runs of two or more zero groups win, and the strict
	// comparison keeps the first of equal runs.
	int best = -1, best_length = 1;
	for (int i = 0; i < 8;) {
		int j = i;
		while (j < 8 && groups[j] == 0)
			j++;
		if (j - i > best_length) {
			best = i;
			best_length = j - i;
		}
		// Jumps past a zero run, or moves on by one over a nonzero group.
		i = j > i ? j : i + 1;
	}
	char *p = out;
	for (int i = 0; i < 8; i++) {
		if (i == best) {
			// For 2001:db8:0:0:0:0:0:1, best is 2 and its length 5: "2001:" and "db8:" are
			// written, ":" stands for the run, i skips to 7, and "1" gives "2001:db8::1". A run at
			// the start needs "::", since no colon comes before it.
			p += sprintf(p, i == 0 ? "::" : ":");
			i += best_length - 1;
			continue;
		}
		p += sprintf(p, "%x%s", groups[i], i < 7 ? ":" : "");
	}
	*p = 0;
}

int copy_out(const char *text, char *to, socklen_t size)
{
	size_t n = strlen(text);
	// The text must fit with its terminating byte; a length equal to size overflows.
	if (n >= size)
		return EAI_OVERFLOW;
	memcpy(to, text, n + 1);
	return 0;
}

} // namespace

extern "C" {

int getnameinfo(const struct sockaddr *address, socklen_t length, char *host, socklen_t hostlen,
                char *serv, socklen_t servlen, int flags)
{
	if (!address)
		return EAI_FAMILY;
	int family = address->sa_family;
	const unsigned char *bytes;
	unsigned port, scope = 0;
	// The length is checked before the cast, so a short structure is refused as an unknown family.
	if (family == AF_INET && length >= sizeof(struct sockaddr_in)) {
		const struct sockaddr_in *a = reinterpret_cast<const struct sockaddr_in *>(address);
		bytes = reinterpret_cast<const unsigned char *>(&a->sin_addr);
		port = ntohs(a->sin_port);
	} else if (family == AF_INET6 && length >= sizeof(struct sockaddr_in6)) {
		const struct sockaddr_in6 *a = reinterpret_cast<const struct sockaddr_in6 *>(address);
		bytes = a->sin6_addr.s6_addr;
		port = ntohs(a->sin6_port);
		scope = a->sin6_scope_id;
	} else {
		return EAI_FAMILY;
	}

	if (host && hostlen) {
		char name[NI_MAXHOST];
		bool named = false;
		if (!(flags & NI_NUMERICHOST)) {
			int code = ember::lookup_address(family, bytes, name, sizeof name);
			named = code == 0;
			// A failed look-up is an error only with NI_NAMEREQD; otherwise the numeric form is
			// used.
			if (!named && (flags & NI_NAMEREQD))
				return code == TRY_AGAIN ? EAI_AGAIN : EAI_NONAME;
			// The host's own domain is dropped from a name in it.
			if (named && (flags & NI_NOFQDN)) {
				ember::ensure_resolver_init();
				char *dot = strchr(name, '.');
				// Only the first search domain is compared, and only the part after the first dot.
				if (dot && _res.dnsrch[0] && strcasecmp(dot + 1, _res.dnsrch[0]) == 0)
					*dot = 0;
			}
		}
		if (!named) {
			if (family == AF_INET)
				sprintf(name, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
			else
				format_v6(bytes, name);
			if (scope) {
				char zone[IF_NAMESIZE];
				size_t n = strlen(name);
				// fe80::/10: the first byte is 0xfe and the top two bits of the second are 10.
				bool link_local = bytes[0] == 0xfe && (bytes[1] & 0xc0) == 0x80;
				// An interface name is used only for link-local addresses, only without
				// NI_NUMERICSCOPE, and only if the index has a name; otherwise the number is
				// written.
				if (!(flags & NI_NUMERICSCOPE) && link_local && if_indextoname(scope, zone))
					snprintf(name + n, sizeof name - n, "%%%s", zone);
				else
					snprintf(name + n, sizeof name - n, "%%%u", scope);
			}
		}
		int status = copy_out(name, host, hostlen);
		if (status)
			return status;
	}

	if (serv && servlen) {
		char text[NI_MAXSERV];
		ember::service_match match;
		if (!(flags & NI_NUMERICSERV) &&
		    ember::find_service("/etc/services", nullptr, (int)port, (flags & NI_DGRAM) ? "udp" : "tcp", match))
			snprintf(text, sizeof text, "%s", match.name);
		else
			sprintf(text, "%u", port);
		int status = copy_out(text, serv, servlen);
		if (status)
			return status;
	}
	// Asking for neither host nor service is an error, even though there was nothing left to do.
	if ((!host || !hostlen) && (!serv || !servlen))
		return EAI_NONAME;
	return 0;
}

}
