// scan.cpp: string length and single-byte searches.
#include <string.h>
#include <stdint.h>
#include "string/word.h"

using namespace ember;

extern "C" {

// The string is read a whole aligned word at a time, the first word and the one holding the
// terminator included, which may reach before the string or past its end. That cannot fault:
// an aligned word never crosses a page, and the word holds at least one byte of the string.
size_t strlen(const char *s)
{
	uintptr_t a = reinterpret_cast<uintptr_t>(s);
	const char *w = reinterpret_cast<const char *>(a & ~uintptr_t(3));
	// Bytes below s count as non-zero.
	word x = load_aligned(w) | ((word(1) << 8 * (a & 3)) - 1);
	while (!zero_bytes(x))
		x = load_aligned(w += 4);
	return w + first_marked(zero_bytes(x)) - s;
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

// The terminator takes part in both searches, so looking for 0 finds it. Whole aligned words
// are read as in strlen; the word that holds the byte or the terminator is searched bytewise.
char *strchr(const char *s, int c)
{
	char b = static_cast<char>(c);
	for (; !is_aligned(s); s++) {
		if (*s == b)
			return const_cast<char *>(s);
		if (!*s)
			return nullptr;
	}
	word w = repeated(b);
	for (word x = load_aligned(s); !zero_bytes(x) && !zero_bytes(x ^ w); x = load_aligned(s))
		s += 4;
	for (;; s++) {
		if (*s == b)
			return const_cast<char *>(s);
		if (!*s)
			return nullptr;
	}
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
