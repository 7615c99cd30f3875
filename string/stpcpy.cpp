// stpcpy.cpp: copies that return where they ended, and strchrnul.
#include <string.h>
#include "string/word.h"

extern "C" {

// The terminator is copied too, and dst is left on it.
char *stpcpy(char *dst, const char *src)
{
	while ((*dst = *src++))
		dst++;
	return dst;
}

char *stpncpy(char *dst, const char *src, size_t n)
{
	size_t i = 0;
	while (i < n && (dst[i] = src[i]))
		i++;
	// The first zero written, or dst + n if src filled all n bytes.
	char *end = dst + i;
	for (; i < n; i++)
		dst[i] = 0;
	return end;
}

char *strchrnul(const char *s, int c)
{
	return const_cast<char *>(ember::find_byte_or_end(s, static_cast<char>(c)));
}

}
