// compare.cpp: string comparisons, exact and without regard to case.
#include <string.h>
#include <strings.h>

#include "ctype/char_class.h"

namespace {

inline int byte(const char *s, size_t i)
{
	return static_cast<unsigned char>(s[i]);
}

} // namespace

extern "C" {

int strcmp(const char *a, const char *b)
{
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
