// answers.cpp: addresses and names out of DNS answers, following CNAME records.
#include "resolver/lookup.h"
#include <resolv.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>

namespace ember {

namespace {

// The answer section of a message, record by record.
struct answer_walk {
	// msg is kept because dn_expand needs the message start to follow compressed names; end bounds
	// every read, and p is where the next unread record begins.
	const unsigned char *msg, *end, *p;
	// Answer records not yet read, counted down from the header's answer count.
	int left;
	int type, rclass, rdlength;
	// owner points at the record's name still in wire form, so owned_by can expand it only when
	// asked; rdata points at the record's data.
	const unsigned char *owner, *rdata;

	// Sets p to the first answer record and puts the question's name into asked.
	bool start(const unsigned char *message, int length, char *asked, int size)
	{
		msg = message;
		end = message + length;
		// The message must hold a full header and exactly one question, because only one question
		// is skipped before the answers.
		if (length < NS_HFIXEDSZ || ns_get16(msg + 4) != 1)
			return false;
		left = (int)ns_get16(msg + 6);
		int n = dn_expand(msg, end, msg + NS_HFIXEDSZ, asked, size);
		// Skips the question's name and its fixed type and class fields, landing on the first
		// answer record.
		p = msg + NS_HFIXEDSZ + n + NS_QFIXEDSZ;
		// A failed expansion gives a negative n; it is refused here even though p was already
		// computed from it.
		return n >= 0 && p <= end;
	}

	bool next()
	{
		// The count is checked before any bytes are read, so walking stops after the header's
		// count even if bytes remain.
		if (left-- <= 0)
			return false;
		int n = dn_skipname(p, end);
		if (n < 0 || p + n + NS_RRFIXEDSZ > end)
			return false;
		owner = p;
		// After the owner name the fixed part holds type, class, a 32-bit TTL that is skipped,
		// then the data length at offset 8.
		type = (int)ns_get16(p + n);
		rclass = (int)ns_get16(p + n + 2);
		rdlength = (int)ns_get16(p + n + 8);
		rdata = p + n + NS_RRFIXEDSZ;
		// A data length that runs past the message ends the walk rather than reading beyond end.
		if (rdata + rdlength > end)
			return false;
		p = rdata + rdlength;
		return true;
	}

	bool owned_by(const char *name) const
	{
		char text[NS_MAXDNAME];
		// Names are compared case-insensitively after expansion, as DNS names compare without
		// case.
		return dn_expand(msg, end, owner, text, sizeof text) >= 0 && strcasecmp(text, name) == 0;
	}
};

// Follows the chain of CNAME records from the question's name (in any order in the answer,
// at most 16 links): current ends as the name that holds the data.
bool follow_aliases(const unsigned char *answer, int length, char *current, int size)
{
	answer_walk w;
	if (!w.start(answer, length, current, size))
		return false;
	for (int links = 0; links < 16; links++) {
		// Each link rescans the whole answer from a copy of w, so records can come in any order.
		// If "b CNAME c" comes before "a CNAME b" and the question was a, pass one moves a to b
		// and pass two moves b to c.
		answer_walk r = w;
		bool moved = false;
		while (!moved && r.next())
			if (r.type == ns_t_cname && r.rclass == ns_c_in && r.owned_by(current))
				moved = dn_expand(answer, answer + length, r.rdata, current, size) >= 0;
		if (!moved)
			break;
	}
	// Succeeds even when no CNAME matched; current then stays the question's name.
	return true;
}

} // namespace

int dns_addresses(const char *name, int type, address_list &out)
{
	unsigned char answer[2048];
	// A negative length means failure, and h_errno then holds the reason, which is returned as it
	// is.
	int length = res_search(name, ns_c_in, type, answer, sizeof answer);
	if (length < 0)
		return h_errno;
	char current[NS_MAXDNAME], asked[NS_MAXDNAME];
	answer_walk w;
	// follow_aliases walks its own copy, so w needs a start of its own to walk the records from
	// the first answer.
	if (!follow_aliases(answer, length, current, sizeof current) ||
	    !w.start(answer, length, asked, sizeof asked))
		return NO_RECOVERY;
	int family = type == ns_t_aaaa ? AF_INET6 : AF_INET, found = 0;
	while (w.next())
		if (w.type == type && w.rclass == ns_c_in && w.rdlength == address_size(family) &&
		    w.owned_by(current)) {
			out.add(family, w.rdata);
			found++;
		}
	if (!found)
		return NO_DATA;
	// The canonical name is set only when the list has none yet and only if it fits, so a name
	// already there is kept.
	if (!out.canonical[0] && strlen(current) < sizeof out.canonical)
		strcpy(out.canonical, current);
	return 0;
}

int dns_name_of(int family, const void *bytes, char *name, int size)
{
	const unsigned char *b = static_cast<const unsigned char *>(bytes);
	char query[80], *p = query;
	if (family == AF_INET) {
		snprintf(query, sizeof query, "%u.%u.%u.%u.in-addr.arpa", b[3], b[2], b[1], b[0]);
	} else {
		static const char hex[] = "0123456789abcdef";
		// Each byte from the last down gives its low nibble, then its high nibble: a last byte
		// 0x1f gives "f.1.". The 16 bytes give 64 characters, and with "ip6.arpa" that is 72,
		// which fits in query.
		for (int i = 15; i >= 0; i--) {
			*p++ = hex[b[i] & 15];
			*p++ = '.';
			*p++ = hex[b[i] >> 4];
			*p++ = '.';
		}
		strcpy(p, "ip6.arpa");
	}
	unsigned char answer[1024];
	// res_query sends the reverse name exactly as built, without the search domains that
	// res_search would try.
	int length = res_query(query, ns_c_in, ns_t_ptr, answer, sizeof answer);
	if (length < 0)
		return h_errno;
	char current[NS_MAXDNAME];
	answer_walk w;
	if (!follow_aliases(answer, length, current, sizeof current))
		return NO_RECOVERY;
	char asked[NS_MAXDNAME];
	// The result is not checked here, since follow_aliases has just started the same message
	// successfully.
	w.start(answer, length, asked, sizeof asked);
	while (w.next())
		if (w.type == ns_t_ptr && w.rclass == ns_c_in && w.owned_by(current) &&
		    dn_expand(answer, answer + length, w.rdata, name, size) > 0)
			return 0;
	return NO_DATA;
}

} // namespace ember
