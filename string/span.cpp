// span.cpp: spans of bytes in or out of a set, through one membership bitmap.
#include <string.h>
#include <stdint.h>
#include "string/word.h"

namespace {

// Counts the bytes of s whose membership differs from stop (1 for a span outside the set, 0
// for one inside). The terminator counts as a member of a set to stay out of, and as no member
// of one to stay in, so it ends every walk. Sets of no or one byte need no bitmap.
size_t set_span(const char *s, const char *set, unsigned stop)
{
	const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
	if (!set[0])
		return stop ? strlen(s) : 0;
	if (!set[1]) {
		if (stop)
			return ember::find_byte_or_end(s, set[0]) - s;
		size_t n = 0;
		while (p[n] == static_cast<unsigned char>(set[0]))
			n++;
		return n;
	}
	uint32_t member[8] = {stop, 0, 0, 0, 0, 0, 0, 0};
	for (const unsigned char *q = reinterpret_cast<const unsigned char *>(set); *q; q++)
		member[*q >> 5] |= uint32_t(1) << (*q & 31);
	size_t n = 0;
	while ((member[p[n] >> 5] >> (p[n] & 31) & 1) != stop)
		n++;
	return n;
}

} // namespace

extern "C" {

size_t strspn(const char *s, const char *accept)
{
	return set_span(s, accept, 0);
}

size_t strcspn(const char *s, const char *reject)
{
	return set_span(s, reject, 1);
}

char *strpbrk(const char *s, const char *accept)
{
	size_t k = set_span(s, accept, 1);
	return s[k] ? const_cast<char *>(s + k) : nullptr;
}

}
