// fnmatch.cpp: shell-style pattern matching with '*', '?', bracket sets and escapes.
#include <fnmatch.h>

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

// leading is on while a '.' at this point of the string would be a leading period.
int match(const byte *p, const byte *s, int flags, bool leading)
{
	for (;;) {
		byte b = *s, c = *p;
		if ((flags & FNM_PATHNAME) && b == '/') {
			if (c == '/') {
				p++, s++;
				continue;
			}
			if (c == '*') {
				p++;
				continue;
			}
			return FNM_NOMATCH;
		}
		if (leading && b == '.') {
			if (c != '.')
				return FNM_NOMATCH;
			p++, s++;
			continue;
		}
		leading = false;

		if (!(flags & FNM_NOESCAPE) && c == '\\') {
			if (p[1] == 0 || p[1] != b)
				return FNM_NOMATCH;
			p += 2, s++;
			continue;
		}
		if (b == 0) {
			while (*p == '*')
				p++;
			return *p ? FNM_NOMATCH : 0;
		}
		if (c == '*') {
			if (match(p, s + 1, flags, false) == 0)
				return 0;
			p++;
			continue;
		}
		if (c == '[') {
			p = bracket(p + 1, b);
			if (!p)
				return FNM_NOMATCH;
			s++;
			continue;
		}
		if (c == 0 || (c != b && c != '?'))
			return FNM_NOMATCH;
		p++, s++;
	}
}

} // namespace

extern "C" {

int fnmatch(const char *pattern, const char *string, int flags)
{
	return match(reinterpret_cast<const byte *>(pattern), reinterpret_cast<const byte *>(string),
	             flags, flags & FNM_PERIOD);
}

}
