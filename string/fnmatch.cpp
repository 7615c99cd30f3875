// fnmatch.cpp: shell-style pattern matching with '*', '?', bracket sets and escapes.
#include <fnmatch.h>
#include <ctype.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

namespace {

using byte = unsigned char;

// Membership of b in the class named by the len bytes at name; an unknown name is an empty
// class.
bool in_class(const byte *name, size_t len, byte b)
{
	static const struct { char name[7]; int (*test)(int); } classes[] = {
		{ "alnum", isalnum }, { "alpha", isalpha }, { "blank", isblank },
		{ "cntrl", iscntrl }, { "digit", isdigit }, { "graph", isgraph },
		{ "lower", islower }, { "print", isprint }, { "punct", ispunct },
		{ "space", isspace }, { "upper", isupper }, { "xdigit", isxdigit },
	};
	for (const auto &c : classes)
		if (len < sizeof c.name && memcmp(c.name, name, len) == 0 && c.name[len] == 0)
			return c.test(b) != 0;
	return false;
}

// Whether pattern byte c stands for string byte b, in either case under FNM_CASEFOLD.
bool same(byte c, byte b, int flags)
{
	return c == b || ((flags & FNM_CASEFOLD) && tolower(c) == tolower(b));
}

// Reads the set whose items start at p, just after its '['. Answers the position behind the
// closing ']', or null when nothing closes it (the '[' is then an ordinary byte), and tells
// through accepts whether b is in the set. A ']' first (after '!' or '^') is a member, as is
// a '-' first or last.
const byte *bracket(const byte *p, byte b, int flags, bool *accepts)
{
	bool negated = *p == '!' || *p == '^';
	if (negated)
		p++;
	const byte *first = p;
	bool found = false;
	for (;;) {
		byte low = *p;
		if (low == 0)
			return nullptr;
		if (low == ']' && p != first)
			break;
		p++;
		// A lone collating element or equivalence class names its byte exactly, even under
		// FNM_CASEFOLD.
		bool exact = false;
		if (low == '[' && (*p == ':' || *p == '.' || *p == '=')) {
			byte kind = *p;
			const byte *name = p + 1, *end = name;
			while (*end && !(end[0] == kind && end[1] == ']'))
				end++;
			if (*end) {
				p = end + 2;
				if (kind == ':') {
					found |= in_class(name, end - name, b);
					continue;
				}
				// A collating element or equivalence class is one byte in this locale;
				// longer names stand for nothing.
				if (end - name != 1)
					continue;
				low = *name;
				exact = true;
			}
		} else if (low == '\\' && !(flags & FNM_NOESCAPE)) {
			low = *p++;
			if (low == 0)
				return nullptr;
		}
		byte high = low;
		if (p[0] == '-' && p[1] != ']' && p[1] != 0) {
			exact = false;
			high = p[1];
			p += 2;
			if (high == '\\' && !(flags & FNM_NOESCAPE)) {
				high = *p++;
				if (high == 0)
					return nullptr;
			}
		}
		found |= low <= b && b <= high;
		if ((flags & FNM_CASEFOLD) && !exact) {
			byte other = static_cast<byte>(islower(b) ? toupper(b) : tolower(b));
			found |= low <= other && other <= high;
		}
	}
	*accepts = found != negated;
	return p + 1;
}

// Where the pattern goes on after the token at p takes the string byte b (not NUL), or null.
// A '/' under FNM_PATHNAME and a leading period are matched only by themselves, plain or
// escaped. A '*' is not handled here.
const byte *step(const byte *p, byte b, int flags, bool leading)
{
	byte c = *p;
	bool escape = c == '\\' && !(flags & FNM_NOESCAPE);
	if (leading || ((flags & FNM_PATHNAME) && b == '/')) {
		if (c == b)
			return p + 1;
		return escape && p[1] == b ? p + 2 : nullptr;
	}
	if (escape)
		return p[1] != 0 && same(p[1], b, flags) ? p + 2 : nullptr;
	if (c == '[') {
		bool accepts;
		if (const byte *q = bracket(p + 1, b, flags, &accepts))
			return accepts ? q : nullptr;
	}
	if (c == 0 || (!same(c, b, flags) && c != '?'))
		return nullptr;
	return p + 1;
}

inline void mark(uint32_t *set, size_t p)
{
	set[p / 32] |= 1u << (p % 32);
}

// Follows every way through the pattern at once, one string byte at a time: current holds
// the pattern positions that the string read so far can have reached. Time is polynomial
// whatever the stars, and the only memory is the two sets of words bits each.
int simulate(const byte *pattern, size_t length, const byte *string, int flags,
             uint32_t *current, uint32_t *next, size_t words)
{
	memset(current, 0, words * sizeof *current);
	mark(current, 0);
	for (const byte *s = string;; s++) {
		byte b = *s;
		// A period is leading at the start, and after every '/' when those are path
		// separators; a '*' can neither take it nor stand empty before it.
		bool leading = (flags & FNM_PERIOD) && b == '.' &&
		               (s == string || ((flags & FNM_PATHNAME) && s[-1] == '/'));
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
					if (leading)
						continue;
					// The star may match nothing more (drop it) or take this byte too.
					mark(current, p + 1);
					if (consumable) {
						mark(next, p);
						alive = true;
					}
				} else if (b != 0) {
					if (const byte *q = step(pattern + p, b, flags, leading)) {
						mark(next, q - pattern);
						alive = true;
					}
				}
			}
		}
		bool matched = current[length / 32] & (1u << (length % 32));
		if (b == 0 || (b == '/' && (flags & FNM_LEADING_DIR) && matched))
			return matched ? 0 : FNM_NOMATCH;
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
	const byte *s = reinterpret_cast<const byte *>(string);
	size_t length = strlen(pattern_text);
	size_t words = length / 32 + 1;
	uint32_t small[2][64];
	if (words <= 64)
		return simulate(pattern, length, s, flags, small[0], small[1], words);
	// Only patterns of 2048 bytes and more take their sets from the heap.
	uint32_t *sets = static_cast<uint32_t *>(malloc(2 * words * sizeof *sets));
	if (!sets)
		return FNM_NOMATCH;
	int result = simulate(pattern, length, s, flags, sets, sets + words, words);
	free(sets);
	return result;
}

}
