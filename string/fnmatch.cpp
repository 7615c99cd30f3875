// fnmatch.cpp: shell-style pattern matching with '*', '?', bracket sets and escapes.
#include <fnmatch.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

namespace {

using byte = unsigned char;

// Looks for b in the set whose items start at p, just after the '['. Answers the pattern
// position behind the set when b is accepted, else null; a pattern ending inside the set
// accepts nothing.
const byte *bracket(const byte *p, byte b)
{
	bool negated = *p == '!';
	if (negated)
		p++;
	for (;;) {
		byte low = *p, high = low;
		if (low == 0)
			return nullptr;
		if (low == ']')
			return negated ? p + 1 : nullptr;
		if (p[1] == '-') {
			high = p[2];
			if (high == 0)
				return nullptr;
			p += 3;
		} else {
			p++;
		}
		if (low <= b && b <= high) {
			if (negated)
				return nullptr;
			while (*p != ']')
				if (*p++ == 0)
					return nullptr;
			return p + 1;
		}
	}
}

// Where the pattern goes on after the token at p takes the string byte b (not NUL), or null.
// A '*' is not handled here.
const byte *step(const byte *p, byte b, int flags)
{
	byte c = *p;
	if ((flags & FNM_PATHNAME) && b == '/')
		return c == '/' ? p + 1 : nullptr;
	if (!(flags & FNM_NOESCAPE) && c == '\\')
		return p[1] != 0 && p[1] == b ? p + 2 : nullptr;
	if (c == '[')
		return bracket(p + 1, b);
	if (c == 0 || (c != b && c != '?'))
		return nullptr;
	return p + 1;
}

inline void mark(uint32_t *set, size_t p)
{
	set[p / 32] |= 1u << (p % 32);
}

// Follows every way through the pattern at once, one string byte at a time: current holds
// the pattern positions that the string read so far can have reached. A set bracket may go on
// at different places depending on the byte it took, so the paths need not run in step, and a
// plain last-star backtrack would not give the same answers. Time is polynomial, and the only
// memory is the two sets of words bits each.
int simulate(const byte *pattern, size_t length, const byte *s, int flags, size_t start,
             uint32_t *current, uint32_t *next, size_t words)
{
	memset(current, 0, words * sizeof *current);
	mark(current, start);
	for (;; s++) {
		byte b = *s;
		bool consumable = b != 0 && !((flags & FNM_PATHNAME) && b == '/');
		bool alive = false;
		memset(next, 0, words * sizeof *next);
		for (size_t i = 0; i < words; i++) {
			// Re-read the word after every position: a star adds the one after it.
			uint32_t done = 0;
			for (uint32_t w; (w = current[i] & ~done) != 0;) {
				unsigned j = __builtin_ctz(w);
				done |= 1u << j;
				size_t p = i * 32 + j;
				if (pattern[p] == '*') {
					// The star may match nothing more (drop it) or take this byte too.
					mark(current, p + 1);
					if (consumable) {
						mark(next, p);
						alive = true;
					}
				} else if (b != 0) {
					if (const byte *q = step(pattern + p, b, flags)) {
						mark(next, q - pattern);
						alive = true;
					}
				}
			}
		}
		if (b == 0)
			return current[length / 32] & (1u << (length % 32)) ? 0 : FNM_NOMATCH;
		if (!alive)
			return FNM_NOMATCH;
		uint32_t *t = current;
		current = next;
		next = t;
	}
}

} // namespace

extern "C" {

int fnmatch(const char *pattern_text, const char *string, int flags)
{
	const byte *pattern = reinterpret_cast<const byte *>(pattern_text);
	const byte *p = pattern, *s = reinterpret_cast<const byte *>(string);

	// Leading periods, and the slashes before them, are matched one way only.
	bool leading = flags & FNM_PERIOD;
	for (;;) {
		byte b = *s, c = *p;
		if ((flags & FNM_PATHNAME) && b == '/') {
			if (c == '/')
				s++;
			else if (c != '*')
				return FNM_NOMATCH;
			p++;
			continue;
		}
		if (leading && b == '.') {
			if (c != '.')
				return FNM_NOMATCH;
			p++, s++;
			continue;
		}
		break;
	}

	size_t length = strlen(pattern_text);
	size_t words = length / 32 + 1;
	uint32_t small[2][64];
	if (words <= 64)
		return simulate(pattern, length, s, flags, p - pattern, small[0], small[1], words);
	// Only patterns of 2048 bytes and more take their sets from the heap.
	uint32_t *sets = static_cast<uint32_t *>(malloc(2 * words * sizeof *sets));
	if (!sets)
		return FNM_NOMATCH;
	int result = simulate(pattern, length, s, flags, p - pattern, sets, sets + words, words);
	free(sets);
	return result;
}

}
