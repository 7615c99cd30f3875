// memory.cpp: copying, filling, comparing and searching memory areas. Each function gives
// the very bytes and result of its one-byte-at-a-time definition, taking words where that is
// the same thing.
#include <string.h>
#include <strings.h>
#include <stdint.h>
#include "string/word.h"

using namespace ember;

namespace {

inline unsigned char *bytes(void *p) { return static_cast<unsigned char *>(p); }
inline const unsigned char *bytes(const void *p) { return static_cast<const unsigned char *>(p); }

} // namespace

extern "C" {

// Forward from the first byte even when the areas overlap; callers that need more use memmove.
// A destination less than a word above the source sees its own earlier bytes within a word
// step, so only that case keeps to single bytes. Each word is stored before the next is
// loaded (the types may alias), which is what keeps a gap of four bytes exact; the eight-word
// steps of aligned copies read a whole block first, so they need the destination at least a
// block above the source, or below it.
void *memcpy(void *dst, const void *src, size_t n)
{
	unsigned char *d = bytes(dst);
	const unsigned char *s = bytes(src);
	uintptr_t gap = reinterpret_cast<uintptr_t>(d) - reinterpret_cast<uintptr_t>(s);
	if (n >= 8 && gap >= 4) {
		for (; !is_aligned(d); n--)
			*d++ = *s++;
		if (is_aligned(s) && gap >= 32 && n >= 32) {
			// ldm and stm move eight words each; r7 is left alone (the Thumb frame register).
			asm volatile("1:\n\t"
			             "ldmia %[s]!, {r3, r4, r5, r6, r8, r9, r10, ip}\n\t"
			             "subs %[n], %[n], #32\n\t"
			             "stmia %[d]!, {r3, r4, r5, r6, r8, r9, r10, ip}\n\t"
			             "cmp %[n], #32\n\t"
			             "bhs 1b"
			             : [d] "+r"(d), [s] "+r"(s), [n] "+r"(n)
			             :
			             : "r3", "r4", "r5", "r6", "r8", "r9", "r10", "ip", "cc", "memory");
		}
		for (; n >= 16; n -= 16, d += 16, s += 16) {
			store_aligned(d, load(s));
			store_aligned(d + 4, load(s + 4));
			store_aligned(d + 8, load(s + 8));
			store_aligned(d + 12, load(s + 12));
		}
		for (; n >= 4; n -= 4, d += 4, s += 4)
			store_aligned(d, load(s));
	}
	for (; n; n--)
		*d++ = *s++;
	return dst;
}

// From the last byte down, no byte is read after a store could have reached it, in words too.
void *memmove(void *dst, const void *src, size_t n)
{
	unsigned char *d = bytes(dst);
	const unsigned char *s = bytes(src);
	// memcpy copies forward, which is safe whenever the source lies above the destination.
	if (reinterpret_cast<uintptr_t>(s) > reinterpret_cast<uintptr_t>(d))
		return memcpy(dst, src, n);
	if (n >= 8) {
		for (; !is_aligned(d + n); n--)
			d[n - 1] = s[n - 1];
		for (; n >= 4; n -= 4)
			store_aligned(d + n - 4, load(s + n - 4));
	}
	while (n--)
		d[n] = s[n];
	return dst;
}

void *memset(void *p, int c, size_t n)
{
	unsigned char *d = bytes(p);
	unsigned char b = static_cast<unsigned char>(c);
	if (n >= 8) {
		word w = repeated(b);
		for (; !is_aligned(d); n--)
			*d++ = b;
		for (; n >= 16; n -= 16, d += 16) {
			store_aligned(d, w);
			store_aligned(d + 4, w);
			store_aligned(d + 8, w);
			store_aligned(d + 12, w);
		}
		for (; n >= 4; n -= 4, d += 4)
			store_aligned(d, w);
	}
	for (; n; n--)
		*d++ = b;
	return p;
}

void bzero(void *p, size_t n)
{
	memset(p, 0, n);
}

// Equal words are skipped; the bytes of the first word that differs are compared one by one.
int memcmp(const void *a, const void *b, size_t n)
{
	const unsigned char *x = bytes(a), *y = bytes(b);
	if (n >= 8) {
		for (; !is_aligned(x); x++, y++, n--)
			if (*x != *y)
				return *x - *y;
		for (; n >= 8; x += 8, y += 8, n -= 8)
			if (load_aligned(x) != load(y) || load_aligned(x + 4) != load(y + 4))
				break;
	}
	for (; n; x++, y++, n--)
		if (*x != *y)
			return *x - *y;
	return 0;
}

void *memchr(const void *s, int c, size_t n)
{
	const unsigned char *p = bytes(s);
	unsigned char b = static_cast<unsigned char>(c);
	if (n >= 8) {
		for (; !is_aligned(p); p++, n--)
			if (*p == b)
				return const_cast<unsigned char *>(p);
		word w = repeated(b);
		for (; n >= 4 && !zero_bytes(load_aligned(p) ^ w); p += 4, n -= 4)
			;
	}
	for (; n; p++, n--)
		if (*p == b)
			return const_cast<unsigned char *>(p);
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

// Words are exchanged when the areas are at least a word apart: then the bytes one word step
// touches are all different, and the order of the four exchanges within it cannot matter.
void memxchg(void *a, void *b, size_t n)
{
	unsigned char *x = bytes(a), *y = bytes(b);
	uintptr_t gap = reinterpret_cast<uintptr_t>(x) - reinterpret_cast<uintptr_t>(y);
	if (n >= 8 && gap >= 4 && -gap >= 4) {
		for (; !is_aligned(x); n--) {
			unsigned char t = *x;
			*x++ = *y;
			*y++ = t;
		}
		for (; n >= 4; n -= 4, x += 4, y += 4) {
			word t = load_aligned(x);
			store_aligned(x, load(y));
			store(y, t);
		}
	}
	for (; n; n--) {
		unsigned char t = *x;
		*x++ = *y;
		*y++ = t;
	}
}

}
