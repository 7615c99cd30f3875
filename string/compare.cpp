// compare.cpp: string comparisons, exact and without regard to case.
#include <string.h>
#include <strings.h>
#include <stdint.h>

#include "ctype/char_class.h"
#include "string/word.h"

namespace {

inline int byte(const char *s, size_t i)
{
	return static_cast<unsigned char>(s[i]);
}

} // namespace

extern "C" {

// Strings at the same offset within a word are compared a whole aligned word at a time up to
// the word that differs or holds a terminator (safe as in strlen: an aligned word never crosses
// a page); that word and strings at different offsets go byte by byte.
int strcmp(const char *a, const char *b)
{
	if (((reinterpret_cast<uintptr_t>(a) ^ reinterpret_cast<uintptr_t>(b)) & 3) == 0) {
		for (; !ember::is_aligned(a); a++, b++)
			if (*a != *b || !*a)
				return byte(a, 0) - byte(b, 0);
		for (ember::word x; (x = ember::load_aligned(a)) == ember::load_aligned(b) && !ember::zero_bytes(x);)
			a += 4, b += 4;
	}
	for (size_t i = 0;; i++) {
		if (byte(a, i) != byte(b, i))
			return byte(a, i) - byte(b, i);
		if (!a[i])
			return 0;
	}
}

int strncmp(const char *a, const char *b, size_t n)
{
	for (size_t i = 0; i < n; i++) {
		if (byte(a, i) != byte(b, i))
			return byte(a, i) - byte(b, i);
		if (!a[i])
			break;
	}
	return 0;
}

// Letters are folded to upper case, so '_' sorts after them.
int strncasecmp(const char *a, const char *b, size_t n)
{
	for (size_t i = 0; i < n; i++) {
		int x = ember::upper_case(byte(a, i)), y = ember::upper_case(byte(b, i));
		if (x != y)
			return x - y;
		if (!a[i])
			break;
	}
	return 0;
}

int strcasecmp(const char *a, const char *b)
{
	return strncasecmp(a, b, static_cast<size_t>(-1));
}

}
