// memory.cpp: copying, filling, comparing and searching memory areas, one byte at a time.
#include <string.h>
#include <strings.h>
#include <stdint.h>

namespace {

inline unsigned char *bytes(void *p) { return static_cast<unsigned char *>(p); }
inline const unsigned char *bytes(const void *p) { return static_cast<const unsigned char *>(p); }

} // namespace

extern "C" {

// Forward from the first byte even when the areas overlap; callers that need more use memmove.
void *memcpy(void *dst, const void *src, size_t n)
{
	unsigned char *d = bytes(dst);
	const unsigned char *s = bytes(src);
	for (size_t i = 0; i < n; i++)
		d[i] = s[i];
	return dst;
}

void *memmove(void *dst, const void *src, size_t n)
{
	unsigned char *d = bytes(dst);
	const unsigned char *s = bytes(src);
	// memcpy copies forward, which is safe whenever the source lies above the destination.
	if (reinterpret_cast<uintptr_t>(s) > reinterpret_cast<uintptr_t>(d))
		return memcpy(dst, src, n);
	while (n--)
		d[n] = s[n];
	return dst;
}

void *memset(void *p, int c, size_t n)
{
	unsigned char *d = bytes(p);
	for (size_t i = 0; i < n; i++)
		d[i] = static_cast<unsigned char>(c);
	return p;
}

void bzero(void *p, size_t n)
{
	memset(p, 0, n);
}

int memcmp(const void *a, const void *b, size_t n)
{
	const unsigned char *x = bytes(a), *y = bytes(b);
	for (size_t i = 0; i < n; i++)
		if (x[i] != y[i])
			return x[i] - y[i];
	return 0;
}

void *memchr(const void *s, int c, size_t n)
{
	const unsigned char *p = bytes(s);
	for (size_t i = 0; i < n; i++)
		if (p[i] == static_cast<unsigned char>(c))
			return const_cast<unsigned char *>(p + i);
	return nullptr;
}

void *memrchr(const void *s, int c, size_t n)
{
	const unsigned char *p = bytes(s);
	while (n--)
		if (p[n] == static_cast<unsigned char>(c))
			return const_cast<unsigned char *>(p + n);
	return nullptr;
}

void *memccpy(void *dst, const void *src, int c, size_t n)
{
	unsigned char *d = bytes(dst);
	const unsigned char *s = bytes(src);
	for (size_t i = 0; i < n; i++) {
		d[i] = s[i];
		if (d[i] == static_cast<unsigned char>(c))
			return d + i + 1;
	}
	return nullptr;
}

void memxchg(void *a, void *b, size_t n)
{
	unsigned char *x = bytes(a), *y = bytes(b);
	for (size_t i = 0; i < n; i++) {
		unsigned char t = x[i];
		x[i] = y[i];
		y[i] = t;
	}
}

}
