// copy.cpp: copying and appending strings, plain and bounded.
#include <string.h>
#include <stdint.h>
#include "string/word.h"

using namespace ember;

extern "C" {

// Source words without a terminator are copied whole: read aligned (safe as in strlen), stored
// wherever the destination is. As in memcpy, a destination less than a word above the source
// keeps to single bytes, which is what makes the words the same as the byte loop's.
char *strcpy(char *dst, const char *src)
{
	char *d = dst;
	if (reinterpret_cast<uintptr_t>(d) - reinterpret_cast<uintptr_t>(src) >= 4) {
		for (; !is_aligned(src); d++, src++)
			if (!(*d = *src))
				return dst;
		for (word x; !zero_bytes(x = load_aligned(src)); d += 4, src += 4)
			store(d, x);
	}
	while ((*d++ = *src++))
		;
	return dst;
}

char *strcat(char *dst, const char *src)
{
	strcpy(dst + strlen(dst), src);
	return dst;
}

char *strncpy(char *dst, const char *src, size_t n)
{
	size_t i = 0;
	while (i < n && (dst[i] = src[i]))
		i++;
	for (; i < n; i++)
		dst[i] = 0;
	return dst;
}

// Writes at most n + 1 bytes: the terminator is added when n bytes were taken.
char *strncat(char *dst, const char *src, size_t n)
{
	char *d = dst + strlen(dst);
	size_t i = 0;
	while (i < n && (d[i] = src[i]))
		i++;
	if (i == n)
		d[i] = 0;
	return dst;
}

size_t strlcpy(char *dst, const char *src, size_t size)
{
	size_t len = strlen(src);
	if (size) {
		size_t n = len < size - 1 ? len : size - 1;
		for (size_t i = 0; i < n; i++)
			dst[i] = src[i];
		dst[n] = 0;
	}
	return len;
}

// A dst without a terminator in its first size bytes is left alone; the result still
// tells the caller how much room the whole text would have needed.
size_t strlcat(char *dst, const char *src, size_t size)
{
	size_t d = strnlen(dst, size);
	if (d == size)
		return size + strlen(src);
	size_t i = 0;
	for (; src[i] && d + i < size - 1; i++)
		dst[d + i] = src[i];
	dst[d + i] = 0;
	return d + strlen(src);
}

}
