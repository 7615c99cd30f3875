// fnmatch_differential: the matcher gives the answers of a plain recursive matcher, kept
// below, over random patterns, texts and flags; and it handles the inputs that the recursive
// one could not: a star against a megabyte, many stars that cannot match.
#include <fnmatch.h>
#include <stdlib.h>
#include <string.h>
#include "check.h"

namespace reference {

using byte = unsigned char;

// One byte of a set item: plain, or escaped by a backslash.
const byte *item(const byte *p, int flags, byte *out)
{
	if (*p == '\\' && !(flags & FNM_NOESCAPE))
		p++;
	*out = *p;
	return *p ? p + 1 : nullptr;
}

// The set after a '[' (no classes in these tests): the position behind its ']', or null when
// it is not closed.
const byte *bracket(const byte *p, byte b, int flags, bool *accepts)
{
	bool negated = *p == '!' || *p == '^';
	if (negated)
		p++;
	bool found = false;
	for (bool first = true;; first = false) {
		if (*p == 0)
			return nullptr;
		if (*p == ']' && !first)
			break;
		byte low, high;
		if (!(p = item(p, flags, &low)))
			return nullptr;
		high = low;
		if (p[0] == '-' && p[1] && p[1] != ']' && !(p = item(p + 1, flags, &high)))
			return nullptr;
		if (low <= b && b <= high)
			found = true;
	}
	*accepts = found != negated;
	return p + 1;
}

int match(const byte *p, const byte *s, const byte *start, int flags)
{
	for (;;) {
		byte b = *s, c = *p;
		bool leading = (flags & FNM_PERIOD) && b == '.' &&
		               (s == start || ((flags & FNM_PATHNAME) && s[-1] == '/'));
		if (leading || ((flags & FNM_PATHNAME) && b == '/')) {
			if (c == '*' && !leading) {
				p++;
				continue;
			}
			if (c == '\\' && !(flags & FNM_NOESCAPE))
				p++, c = *p;
			if (c != b)
				return FNM_NOMATCH;
			p++, s++;
			continue;
		}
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
			if (match(p, s + 1, start, flags) == 0)
				return 0;
			p++;
			continue;
		}
		if (c == '[') {
			bool accepts;
			if (const byte *q = bracket(p + 1, b, flags, &accepts)) {
				if (!accepts)
					return FNM_NOMATCH;
				p = q, s++;
				continue;
			}
		}
		if (c == 0 || (c != b && c != '?'))
			return FNM_NOMATCH;
		p++, s++;
	}
}

int fnmatch(const char *pattern, const char *string, int flags)
{
	const byte *s = reinterpret_cast<const byte *>(string);
	return match(reinterpret_cast<const byte *>(pattern), s, s, flags);
}

} // namespace reference

namespace {

unsigned random_state = 12345;

unsigned next_random(unsigned range)
{
	random_state ^= random_state << 13;
	random_state ^= random_state >> 17;
	random_state ^= random_state << 5;
	return random_state % range;
}

// Bytes that mean something to the matcher, and a few that do not.
void random_text(char *out, const char *alphabet, unsigned longest)
{
	unsigned n = next_random(longest + 1), k = strlen(alphabet);
	for (unsigned i = 0; i < n; i++)
		out[i] = alphabet[next_random(k)];
	out[n] = 0;
}

// A pattern made from the text, so that about half of the pairs match: each byte kept, or
// replaced by a wildcard, a set or an escape, with random noise mixed in.
void pattern_from(char *out, const char *text)
{
	static const char *const pieces[] = { "*", "?", "[a-z]", "[!b]", "[]!-]", "[+-]]", "[^.]", "[\\]]", "\\" };
	char *o = out;
	for (const char *t = text; *t && o < out + 24; t++) {
		unsigned r = next_random(16);
		if (r < 8) {
			*o++ = *t;
		} else if (r < 12) {
			const char *piece = pieces[next_random(sizeof pieces / sizeof pieces[0])];
			while (*piece)
				*o++ = *piece++;
		} else if (r < 14) {
			*o++ = '*';
			*o++ = *t;
		} else {
			*o++ = "ab.*?[]!-\\/+"[next_random(12)];
		}
	}
	*o = 0;
}

void report(const char *pattern, const char *text, int flags, int got, int want)
{
	if (check_report(got == want, __FILE__, __LINE__, "same answer as the recursive matcher")) 
		return;
	check_put("    pattern \"");
	check_put(pattern);
	check_put("\" text \"");
	check_put(text);
	check_put("\" flags ");
	check_put_num(flags);
	check_put(" got ");
	check_put_num(got);
	check_put("\n");
}

void differential()
{
	char pattern[48], text[16];
	int matches = 0, failures = check_failures;
	for (int i = 0; i < 200000 && check_failures - failures < 10; i++) {
		random_text(text, "ab./]-+*\\![", 8);
		if (i % 2)
			random_text(pattern, "ab.*?[]!^-\\/+", 10);
		else
			pattern_from(pattern, text);
		int flags = next_random(8);
		int want = reference::fnmatch(pattern, text, flags);
		int got = fnmatch(pattern, text, flags);
		matches += want == 0;
		if (got != want)
			report(pattern, text, flags, got, want);
	}
	// The random cases must reach both answers often enough to mean something.
	CHECK(matches > 20000);
	CHECK(matches < 180000);
}

// Sets that end in '-' and ']', beside stars and literal ']'.
void edge_sets()
{
	static const struct { const char *pattern, *text; int flags; } cases[] = {
		{ "[a+-]*]", "a]", 0 }, { "[a+-]*]", "a]xyz]", 0 }, { "[a+-]*]", "5", 0 },
		{ "[a+-]*]", "5]", 0 }, { "*[a+-]]*", "xa]", 0 }, { "*[a+-]]*", "x5", 0 },
		{ "*[a+-]*]b", "zzazzz]b", 0 }, { "*[a+-]*]b", "zz5b", 0 }, { "[!a+-]*]", "a", 0 },
		{ "*[ab-]*]", "b/]", FNM_PATHNAME }, { "*[ab-]*]", "bx]", FNM_PATHNAME },
	};
	for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		int want = reference::fnmatch(cases[i].pattern, cases[i].text, cases[i].flags);
		report(cases[i].pattern, cases[i].text, cases[i].flags,
		       fnmatch(cases[i].pattern, cases[i].text, cases[i].flags), want);
	}
}

void large_inputs()
{
	// A megabyte against a star: the recursive matcher ran out of stack near 400 KB.
	size_t n = 1 << 20;
	char *text = static_cast<char *>(malloc(n + 2));
	CHECK(text != nullptr);
	if (!text)
		return;
	memset(text, 'a', n);
	text[n] = 0;
	CHECK_INT(fnmatch("*", text, 0), 0);
	CHECK_INT(fnmatch("*b", text, 0), FNM_NOMATCH);
	CHECK_INT(fnmatch("a*a", text, FNM_PATHNAME | FNM_PERIOD), 0);
	text[n] = 'b';
	text[n + 1] = 0;
	CHECK_INT(fnmatch("*?b", text, 0), 0);
	free(text);

	// Ten stars that cannot match 60 bytes took the recursive matcher minutes.
	char sixty[61];
	memset(sixty, 'a', 60);
	sixty[60] = 0;
	CHECK_INT(fnmatch("*a*a*a*a*a*a*a*a*a*a*b", sixty, 0), FNM_NOMATCH);
	CHECK_INT(fnmatch("*a*a*a*a*a*a*a*a*a*a*", sixty, 0), 0);
	CHECK_INT(fnmatch("*?*?*?*?*?*?*?*?*?*?*??????????????????????????????????????????????????????"
	                  "???????x", sixty, 0), FNM_NOMATCH);

	// A pattern too long for the sets on the stack.
	size_t m = 5000;
	char *pattern = static_cast<char *>(malloc(2 * m + 1));
	CHECK(pattern != nullptr);
	if (!pattern)
		return;
	for (size_t i = 0; i < m; i++) {
		pattern[2 * i] = '*';
		pattern[2 * i + 1] = 'a';
	}
	pattern[2 * m] = 0;
	char *many = static_cast<char *>(malloc(m + 1));
	memset(many, 'a', m);
	many[m] = 0;
	CHECK_INT(fnmatch(pattern, many, 0), 0);
	many[m - 1] = 0;
	CHECK_INT(fnmatch(pattern, many, 0), FNM_NOMATCH);
	free(many);
	free(pattern);
}

} // namespace

int main()
{
	differential();
	edge_sets();
	large_inputs();
	return check_done();
}
