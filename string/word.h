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

inline bool is_aligned(const void *p) { return (reinterpret_cast<uintptr_t>(p) & 3) == 0; }

// The byte c in all four places.
inline word repeated(unsigned char c) { return c * low_bits; }

// Non-zero exactly when some byte of x is zero. A byte above a zero byte may be marked too
// (the borrow runs upward), but never one below, so the lowest mark is the first zero byte.
inline word zero_bytes(word x) { return (x - low_bits) & ~x & high_bits; }

// Offset of the first marked byte in a non-zero mark word.
inline unsigned first_marked(word marks) { return __builtin_ctz(marks) >> 3; }

}

#endif
