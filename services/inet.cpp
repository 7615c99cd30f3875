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
// would let a program that checks an address accept what is none.
bool dotted_quad(const char *text)
{
	int parts = 0, digits = 0;
	for (;; text++) {
		if (static_cast<unsigned>(*text - '0') <= 9) {
			if (++digits > 3)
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

// Groups of hex digits between colons, stored from `groups` on; an empty group is 0, and
// of a longer one the last four digits count. Returns the number of groups.
int read_groups(const char *text, const char *end, unsigned short *groups)
{
	if (text == end)
		return 0;
	int n = 0;
	unsigned short g = 0;
	for (; text < end; text++) {
		if (*text == ':') {
			groups[n++] = g;
			g = 0;
		} else {
			unsigned digit = ember::digit_value(static_cast<unsigned char>(*text));
			g = static_cast<unsigned short>(g << 4 | digit);
		}
	}
	groups[n++] = g;
	return n;
}

// The text must hold one double colon and at most 7 colons, or exactly 7 colons, and
// otherwise hex digits only. The double colon stands for as many zero groups as make eight.
int ipv6_from_text(const char *text, unsigned char *address)
{
	int colons = 0, doubles = 0;
	const char *double_colon = nullptr;
	const char *p = text;
	for (; *p; p++) {
		if (*p == ':') {
			colons++;
			if (p[1] == ':') {
				doubles++;
				if (!double_colon)
					double_colon = p;
			}
		} else if (!isxdigit(static_cast<unsigned char>(*p))) {
			return 0;
		}
	}
	if (colons > 7 || doubles > 1 || (doubles == 0 && colons != 7))
		return 0;

	unsigned short groups[8] = {};
	if (double_colon) {
		unsigned short tail[8];
		read_groups(text, double_colon, groups);
		int n = read_groups(double_colon + 2, p, tail);
		for (int i = 0; i < n; i++)
			groups[8 - n + i] = tail[i];
	} else {
		read_groups(text, p, groups);
	}
	for (int i = 0; i < 8; i++) {
		address[2 * i] = static_cast<unsigned char>(groups[i] >> 8);
		address[2 * i + 1] = static_cast<unsigned char>(groups[i]);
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
