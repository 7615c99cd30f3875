// scan.cpp: string length and single-byte searches.
#include <string.h>
#include <stdint.h>
#include "string/word.h"

using namespace ember;

extern "C" {

// The string is read eight aligned bytes at a time, the first pair of words and the one holding
// the terminator included, which may reach before the string or past its end. That cannot
// fault: an aligned pair never crosses a page, and it holds at least one byte of the string.
size_t strlen(const char *s)
{
	uintptr_t a = reinterpret_cast<uintptr_t>(s);
	const char *p = reinterpret_cast<const char *>(a & ~uintptr_t(7));
	uint64_t v = load_pair(p);
	// Bytes below s count as non-zero.
	v |= (uint64_t(1) << 8 * (a & 7)) - 1;
	word x, y;
	for (;;) {
		x = static_cast<word>(v);
		y = static_cast<word>(v >> 32);
		if (add_zero_marks(zero_marks(x), y))
			break;
		v = load_pair(p += 8);
	}
	word marks = zero_marks(x);
	if (!marks) {
		p += 4;
		marks = zero_marks(y);
	}
	return p + first_marked(marks) - s;
}

// Whole aligned words only while all four bytes lie within max.
size_t strnlen(const char *s, size_t max)
{
	size_t n = 0;
	for (; n < max && !is_aligned(s + n); n++)
		if (!s[n])
			return n;
	for (; max - n >= 4 && !zero_bytes(load_aligned(s + n)); n += 4)
		;
	while (n < max && s[n])
		n++;
	return n;
}

// The terminator takes part in the search, so looking for 0 finds it.
char *strchr(const char *s, int c)
{
	char b = static_cast<char>(c);
	const char *p = find_byte_or_end(s, b);
	return *p == b ? const_cast<char *>(p) : nullptr;
}

char *strrchr(const char *s, int c)
{
	const char *last = nullptr;
	for (;; s++) {
		if (*s == static_cast<char>(c))
			last = s;
		if (!*s)
			return const_cast<char *>(last);
	}
}

}
