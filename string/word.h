// word.h: four-byte word access for the memory and string functions.
#ifndef EMBER_STRING_WORD_H
#define EMBER_STRING_WORD_H

#include <stddef.h>
#include <stdint.h>
#include "internal/platform.h"

namespace ember {

// 32-bit ARM: a word is four bytes, little-endian, so the byte at the lowest address is the
// word's least significant one. ARMv7 loads and stores single words at any address, so a
// loose_word may sit anywhere; aligned_word lets the compiler pair loads and stores.
using word = uint32_t;
typedef uint32_t aligned_word __attribute__((may_alias));
typedef uint32_t loose_word __attribute__((may_alias, aligned(1)));

constexpr word low_bits = 0x01010101u, high_bits = 0x80808080u;

inline word load(const void *p) { return *static_cast<const loose_word *>(p); }
inline void store(void *p, word w) { *static_cast<loose_word *>(p) = w; }
inline word load_aligned(const void *p) { return *static_cast<const aligned_word *>(p); }
inline void store_aligned(void *p, word w) { *static_cast<aligned_word *>(p) = w; }

// Two words from an 8-byte aligned address in one load; the first is the low half.
typedef uint64_t aligned_pair __attribute__((may_alias, aligned(8)));
inline uint64_t load_pair(const void *p) { return *static_cast<const aligned_pair *>(p); }

inline bool is_aligned(const void *p) { return (reinterpret_cast<uintptr_t>(p) & 3) == 0; }

// The byte c in all four places.
inline word repeated(unsigned char c) { return c * low_bits; }

// Non-zero exactly when some byte of x is zero. A byte above a zero byte may be marked too
// (the borrow runs upward), but never one below, so the lowest mark is the first zero byte.
inline word zero_bytes(word x) { return (x - low_bits) & ~x & high_bits; }

// 0xff in each byte of x that is zero and 0 in the others, exactly. ARMv7's uadd8 sets a
// byte's GE flag when adding 0xff to it carries, that is when the byte is not zero, and sel
// then takes the byte of its first operand there: 0, or the marks of an earlier word, so
// that add_zero_marks gathers the zero bytes of several words in one mark word.
inline word add_zero_marks(word marks, word x)
{
	__builtin_arm_uadd8(x, ~word(0));
	return __builtin_arm_sel(marks, ~word(0));
}
inline word zero_marks(word x) { return add_zero_marks(0, x); }

// Offset of the first marked byte in a non-zero mark word.
inline unsigned first_marked(word marks) { return __builtin_ctz(marks) >> 3; }

// The first byte at or after s that is c or the terminator. Eight aligned bytes are read at a
// time, which may reach past the terminator but never across a page, as in strlen.
[[gnu::always_inline]] inline const char *find_byte_or_end(const char *s, char c)
{
	for (; reinterpret_cast<uintptr_t>(s) & 7; s++)
		if (*s == c || !*s)
			return s;
	const word w = repeated(c);
	word x, y;
	for (;; s += 8) {
		uint64_t v = load_pair(s);
		x = static_cast<word>(v);
		y = static_cast<word>(v >> 32);
		if (add_zero_marks(add_zero_marks(add_zero_marks(zero_marks(x), x ^ w), y), y ^ w))
			break;
	}
	word marks = add_zero_marks(zero_marks(x), x ^ w);
	if (!marks) {
		s += 4;
		marks = add_zero_marks(zero_marks(y), y ^ w);
	}
	return s + first_marked(marks);
}

}

#endif
