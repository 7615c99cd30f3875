// message.cpp: DNS messages: numbers in them, building a query, and parsing the sections.
#include "resolver/lookup.h"
#include <resolv.h>
#include <string.h>
#include <errno.h>
#include "syscalls/kernel.h"

extern "C" {

// Reads a big-endian 16-bit number from two bytes; ns_get32 does the same for four.
unsigned ns_get16(const unsigned char *p)
{
	return (unsigned)p[0] << 8 | p[1];
}

unsigned long ns_get32(const unsigned char *p)
{
	return (unsigned long)p[0] << 24 | (unsigned long)p[1] << 16 | (unsigned long)p[2] << 8 | p[3];
}

// Writes value as two big-endian bytes, dropping any higher bits; ns_put32 writes four.
void ns_put16(unsigned value, unsigned char *p)
{
	p[0] = (unsigned char)(value >> 8);
	p[1] = (unsigned char)value;
}

void ns_put32(unsigned long value, unsigned char *p)
{
	p[0] = (unsigned char)(value >> 24);
	p[1] = (unsigned char)(value >> 16);
	p[2] = (unsigned char)(value >> 8);
	p[3] = (unsigned char)value;
}

// Only standard queries: the other operations need data this library never sends. The id is
// random, so that an answer is hard to forge for someone who cannot see the query.
int res_mkquery(int op, const char *name, int qclass, int type, const unsigned char *,
                int, const unsigned char *, unsigned char *buf, int buflen)
{
	// The buffer must hold the fixed header, at least a one-byte name (the root) and the
	// question's type and class.
	if (op != ns_o_query || buflen < NS_HFIXEDSZ + 1 + NS_QFIXEDSZ)
		return -1;
	ember::ensure_resolver_init();
	unsigned short id;
	// If getrandom does not fill the id, a counter kept in _res is used instead.
	if (sys_getrandom(&id, sizeof id, 1) != sizeof id)
		id = ++_res.id;
	memset(buf, 0, NS_HFIXEDSZ);
	ns_put16(id, buf);
	// The third byte carries the opcode and, when RES_RECURSE is set, its lowest bit; the fourth
	// stays zero.
	buf[2] = (unsigned char)(op << 3 | ((_res.options & RES_RECURSE) ? 1 : 0));
	// One question; the other counts stay zero from the memset.
	ns_put16(1, buf + 4);
	// The name gets the space left after the header minus the four bytes of type and class, and no
	// compression table.
	int n = dn_comp(name, buf + NS_HFIXEDSZ, buflen - NS_HFIXEDSZ - NS_QFIXEDSZ, nullptr, nullptr);
	if (n < 0)
		return -1;
	unsigned char *p = buf + NS_HFIXEDSZ + n;
	ns_put16((unsigned)type, p);
	ns_put16((unsigned)qclass, p + 2);
	// The message length: header, name, then type and class.
	return (int)(p + 4 - buf);
}

int ns_skiprr(const unsigned char *start, const unsigned char *end, ns_sect section, int count)
{
	const unsigned char *p = start;
	// Each record is a name plus four bytes of type and class; outside the question section six
	// more bytes (TTL and a two-byte length) and that many data bytes follow, so a 5-byte name
	// with 4 data bytes spans 5 + 4 + 6 + 4 = 19 bytes.
	while (count-- > 0) {
		int n = dn_skipname(p, end);
		if (n < 0)
			break;
		p += n + NS_QFIXEDSZ;
		if (section != ns_s_qd) {
			if (p + 6 > end)
				break;
			p += 6 + ns_get16(p + 4);
		}
		if (p > end)
			break;
	}
	// A finished loop leaves count at -1; any break leaves it at zero or more, reported as
	// EMSGSIZE.
	if (count >= 0) {
		errno = EMSGSIZE;
		return -1;
	}
	return (int)(p - start);
}

int ns_initparse(const unsigned char *msg, int length, ns_msg *handle)
{
	const unsigned char *end = msg + length;
	if (length < NS_HFIXEDSZ) {
		errno = EMSGSIZE;
		return -1;
	}
	memset(handle, 0, sizeof *handle);
	handle->_msg = msg;
	handle->_eom = end;
	handle->_id = (uint16_t)ns_get16(msg);
	handle->_flags = (uint16_t)ns_get16(msg + 2);
	const unsigned char *p = msg + NS_HFIXEDSZ;
	// The four section counts follow the id and flags in order; each section starts where the
	// previous one ended, or is null when empty.
	for (int s = 0; s < ns_s_max; s++) {
		handle->_counts[s] = (uint16_t)ns_get16(msg + 4 + 2 * s);
		handle->_sections[s] = handle->_counts[s] ? p : nullptr;
		int n = ns_skiprr(p, end, (ns_sect)s, handle->_counts[s]);
		if (n < 0)
			return -1;
		p += n;
	}
	// Bytes left over after the last section also make the message invalid.
	if (p != end) {
		errno = EMSGSIZE;
		return -1;
	}
	// ns_s_max and -1 mark that no record has been read yet; ns_parserr updates them.
	handle->_sect = ns_s_max;
	handle->_rrnum = -1;
	return 0;
}

int ns_parserr(ns_msg *handle, ns_sect section, int number, ns_rr *record)
{
	if ((unsigned)section >= ns_s_max || number < 0 || number >= handle->_counts[section]) {
		errno = ENODEV;
		return -1;
	}
	const unsigned char *p = handle->_sections[section], *end = handle->_eom;
	// Each call skips number records from the section start afresh rather than continuing from the
	// previous record.
	int skip = ns_skiprr(p, end, section, number);
	if (skip < 0)
		return -1;
	p += skip;
	int n = dn_expand(handle->_msg, end, p, record->name, NS_MAXDNAME);
	// The expanded name must also leave room for type and class before the end.
	if (n < 0 || p + n + NS_QFIXEDSZ > end) {
		errno = EMSGSIZE;
		return -1;
	}
	p += n;
	record->type = (uint16_t)ns_get16(p);
	record->rr_class = (uint16_t)ns_get16(p + 2);
	p += NS_QFIXEDSZ;
	if (section == ns_s_qd) {
		record->ttl = 0;
		record->rdlength = 0;
		record->rdata = nullptr;
	} else {
		// The six bytes of TTL and length lie inside the message because ns_initparse's walk
		// checked them; the data's end is checked again here.
		record->ttl = (uint32_t)ns_get32(p);
		record->rdlength = (uint16_t)ns_get16(p + 4);
		record->rdata = p + 6;
		if (record->rdata + record->rdlength > end) {
			errno = EMSGSIZE;
			return -1;
		}
	}
	handle->_sect = section;
	handle->_rrnum = number + 1;
	return 0;
}

int ns_msg_getflag(ns_msg handle, int flag)
{
	// Each entry is a mask and shift for one flag index; the result is that field of the header
	// flags moved down to bit 0, and an unknown flag gives 0.
	static const struct { unsigned short mask, shift; } fields[ns_f_max] = {
		{0x8000, 15}, {0x7800, 11}, {0x0400, 10}, {0x0200, 9}, {0x0100, 8},
		{0x0080, 7},  {0x0040, 6},  {0x0020, 5},  {0x0010, 4}, {0x000f, 0},
	};
	if (flag < 0 || flag >= ns_f_max)
		return 0;
	return (handle._flags & fields[flag].mask) >> fields[flag].shift;
}

}
