// query.cpp: one query and its answer's verdict, the search list, and the answers' records.
#include "resolver/lookup.h"
#include <resolv.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>

extern "C" {

int res_query(const char *name, int qclass, int type, unsigned char *answer, int anslen)
{
	ember::ensure_resolver_init();
	unsigned char query[NS_PACKETSZ];
	int n = res_mkquery(ns_o_query, name, qclass, type, nullptr, 0, nullptr, query, sizeof query);
	if (n < 0) {
		h_errno = NO_RECOVERY;
		return -1;
	}
	int length = res_send(query, n, answer, anslen);
	if (length < 0) {
		h_errno = TRY_AGAIN;
		return -1;
	}
	switch (answer[3] & 15) {
	case ns_r_noerror:
		if (ns_get16(answer + 6))
			return length;
		h_errno = NO_DATA;
		break;
	case ns_r_nxdomain:
		h_errno = HOST_NOT_FOUND;
		break;
	case ns_r_servfail:
		h_errno = TRY_AGAIN;
		break;
	default:
		h_errno = NO_RECOVERY;
	}
	return -1;
}

int res_querydomain(const char *name, const char *domain, int qclass, int type,
                    unsigned char *answer, int anslen)
{
	if (!domain)
		return res_query(name, qclass, type, answer, anslen);
	char whole[NS_MAXDNAME];
	size_t n = strlen(name);
	if (n && name[n - 1] == '.')
		n--;
	if (snprintf(whole, sizeof whole, "%.*s.%s", (int)n, name, domain) >= (int)sizeof whole) {
		h_errno = NO_RECOVERY;
		return -1;
	}
	return res_query(whole, qclass, type, answer, anslen);
}

// A name with a final dot is asked as it is and nothing else. Otherwise a name with at least
// "ndots" dots is tried as it is first, then with each domain of the search list, and a
// shorter one the other way round. When no server answers, the search stops there: the other
// names would only wait as long again. The failure reported prefers "no data" (the name
// exists) over "not found".
int res_search(const char *name, int qclass, int type, unsigned char *answer, int anslen)
{
	ember::ensure_resolver_init();
	size_t length = strlen(name);
	if (length && name[length - 1] == '.')
		return res_query(name, qclass, type, answer, anslen);
	unsigned dots = 0;
	for (const char *p = name; *p; p++)
		dots += *p == '.';
	bool no_data = false;
	// True when the answer is final: found, or no server to ask.
	auto settled = [&](int n) {
		no_data |= n < 0 && h_errno == NO_DATA;
		return n >= 0 || h_errno == TRY_AGAIN;
	};
	bool as_is_first = dots >= _res.ndots;
	int n;
	if (as_is_first && settled(n = res_query(name, qclass, type, answer, anslen)))
		return n;
	if ((_res.options & RES_DNSRCH) || (!dots && (_res.options & RES_DEFNAMES)))
		for (char **domain = _res.dnsrch; *domain; domain++)
			if (settled(n = res_querydomain(name, *domain, qclass, type, answer, anslen)))
				return n;
	if (!as_is_first && settled(n = res_query(name, qclass, type, answer, anslen)))
		return n;
	if (no_data)
		h_errno = NO_DATA;
	return -1;
}

}
