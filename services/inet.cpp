// inet.cpp: internet addresses between their binary and text forms.
#include <arpa/inet.h>
#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "ctype/char_class.h"

namespace {

char ntoa_buffer[16];

// A part of a dotted address as the scanner took it: an optional sign, then digits. It
// is kept when its value is 0 to 255; the digit count stops values that wrapped in the
// scanner's arithmetic ("4294967296" reads as 0), and a negative one wraps past 255.
bool part_in_range(const char *text, const char *end, unsigned value)
{
	if (text < end && (*text == '+' || *text == '-'))
		text++;
	while (text < end && *text == '0')
		text++;
	return end - text <= 3 && value <= 255;
}

// The one form inet_pton takes: four parts of one to three decimal digits between single dots,
// and nothing before or after them. inet_aton's blanks, signs, longer parts and trailing text
// would let a program that checks an address accept what is none; a part with a leading zero
// ("010") is refused too: other readers of addresses take it for octal.
bool dotted_quad(const char *text)
{
	int parts = 0, digits = 0;
	for (;; text++) {
		if (static_cast<unsigned>(*text - '0') <= 9) {
			if (++digits > 3 || (digits == 2 && text[-1] == '0'))
				return false;
		} else if ((*text == '.' || *text == 0) && digits && parts < 4) {
			parts++;
			digits = 0;
			if (!*text)
				return parts == 4;
		} else {
			return false;
		}
	}
}

// The four parts of a text dotted_quad accepted, into bytes; false when one exceeds 255.
bool quad_bytes(const char *text, unsigned char *bytes)
{
	for (int i = 0; i < 4; i++, text++) {
		unsigned v = 0;
		for (; *text >= '0' && *text <= '9'; text++)
			v = v * 10 + (*text - '0');
		if (v > 255)
			return false;
		bytes[i] = static_cast<unsigned char>(v);
	}
	return true;
}

// The text forms of an IPv6 address: eight groups of one to four hex digits between colons,
// the last two of which may be written as a dotted IPv4 address, and at most one "::"
// standing for one or more zero groups.
int ipv6_from_text(const char *p, unsigned char *address)
{
	unsigned short groups[8];
	int n = 0, gap = -1;
	if (*p == ':') {
		if (p[1] != ':')
			return 0;
		gap = 0;
		p += 2;
	}
	while (*p || gap != n) {
		const char *start = p;
		unsigned value = 0;
		int digits = 0;
		for (; isxdigit(static_cast<unsigned char>(*p)); p++, digits++) {
			if (digits == 4)
				return 0;
			value = value << 4 | ember::digit_value(static_cast<unsigned char>(*p));
		}
		if (*p == '.') {
			unsigned char b[4];
			if (n > 6 || !dotted_quad(start) || !quad_bytes(start, b))
				return 0;
			groups[n++] = static_cast<unsigned short>(b[0] << 8 | b[1]);
			groups[n++] = static_cast<unsigned short>(b[2] << 8 | b[3]);
			break;
		}
		if (digits == 0 || n == 8)
			return 0;
		groups[n++] = static_cast<unsigned short>(value);
		if (*p == 0)
			break;
		if (*p++ != ':')
			return 0;
		if (*p == ':') {
			if (gap >= 0)
				return 0;
			gap = n;
			p++;
		}
	}
	if (gap < 0 ? n != 8 : n > 7)
		return 0;
	int zeros = 8 - n;
	for (int i = 7, j = n - 1; i >= 0; i--) {
		unsigned short g = 0;
		if (gap >= 0 && j < gap && zeros > 0)
			zeros--;
		else
			g = groups[j--];
		address[2 * i] = static_cast<unsigned char>(g >> 8);
		address[2 * i + 1] = static_cast<unsigned char>(g);
	}
	return 1;
}

} // namespace

extern "C" {

int inet_aton(const char *text, struct in_addr *address)
{
	unsigned part[4];
	int start[4], end[4];
	if (sscanf(text, " %n%u%n. %n%u%n. %n%u%n. %n%u%n", &start[0], &part[0], &end[0],
	           &start[1], &part[1], &end[1], &start[2], &part[2], &end[2],
	           &start[3], &part[3], &end[3]) != 4)
		return 0;
	unsigned char bytes[4];
	for (int i = 0; i < 4; i++) {
		if (!part_in_range(text + start[i], text + end[i], part[i]))
			return 0;
		bytes[i] = static_cast<unsigned char>(part[i]);
	}
	memcpy(&address->s_addr, bytes, 4);
	return 1;
}

in_addr_t inet_addr(const char *text)
{
	struct in_addr address;
	return inet_aton(text, &address) ? address.s_addr : INADDR_NONE;
}

char *inet_ntoa(struct in_addr address)
{
	const unsigned char *b = reinterpret_cast<const unsigned char *>(&address.s_addr);
	sprintf(ntoa_buffer, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
	return ntoa_buffer;
}

const char *inet_ntop(int family, const void *address, char *text, socklen_t size)
{
	const unsigned char *b = static_cast<const unsigned char *>(address);
	int length;
	if (family == AF_INET) {
		length = snprintf(text, size, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
	} else if (family == AF_INET6) {
		unsigned g[8];
		for (int i = 0; i < 8; i++)
			g[i] = b[2 * i] << 8 | b[2 * i + 1];
		length = snprintf(text, size, "%x:%x:%x:%x:%x:%x:%x:%x",
		                  g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7]);
	} else {
		errno = EAFNOSUPPORT;
		return nullptr;
	}
	if (static_cast<socklen_t>(length) >= size) {
		errno = ENOSPC;
		return nullptr;
	}
	return text;
}

int inet_pton(int family, const char *text, void *address)
{
	if (family == AF_INET)
		return dotted_quad(text) && inet_aton(text, static_cast<struct in_addr *>(address));
	if (family == AF_INET6) {
		unsigned char bytes[16];
		if (!ipv6_from_text(text, bytes))
			return 0;
		memcpy(address, bytes, 16);
		return 1;
	}
	errno = EAFNOSUPPORT;
	return -1;
}

}
