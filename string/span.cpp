// span.cpp: spans of bytes in or out of a set, through one membership table.
#include <string.h>

namespace {

// Counts the bytes of s whose membership differs from stop. Entry 0 is stop itself, so the
// terminator ends every walk.
size_t set_span(const char *s, const char *set, unsigned char stop)
{
	unsigned char member[256];
	for (int i = 1; i < 256; i++)
		member[i] = 0;
	for (const unsigned char *p = reinterpret_cast<const unsigned char *>(set); *p; p++)
		member[*p] = 1;
	member[0] = stop;

	const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
	size_t n = 0;
	while (member[p[n]] != stop)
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
