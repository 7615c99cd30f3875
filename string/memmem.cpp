// memmem.cpp: substring search over memory and strings, in time linear in the haystack.
#include <string.h>
#include <stdint.h>
#include "string/word.h"

using namespace ember;

namespace {

using uchar = unsigned char;

// Needles up to this length are found by trying each place that holds their first byte: at
// most short_needle comparisons per haystack byte.
constexpr size_t short_needle = 8;

// The start and period of the maximal suffix of x[0, m) under the byte order (or its reverse).
struct suffix { ptrdiff_t start; size_t period; };

suffix maximal_suffix(const uchar *x, size_t m, bool reverse)
{
	ptrdiff_t ms = -1;
	size_t j = 0, k = 1, p = 1;
	while (j + k < m) {
		uchar a = x[j + k], b = x[ms + k];
		if (reverse ? a > b : a < b) {
			j += k;
			k = 1;
			p = j - ms;
		} else if (a == b) {
			if (k != p) {
				k++;
			} else {
				j += p;
				k = 1;
			}
		} else {
			ms = j++;
			k = p = 1;
		}
	}
	return {ms, p};
}

// The two-way search: the needle is cut at a critical factorisation x = u v; v is matched left
// to right, then u right to left, and the shifts never go back, so each haystack byte is
// looked at a bounded number of times. The haystack end is asked of `more`, which is given the
// length it needs and answers whether the haystack is at least that long: for strings it looks
// for the terminator only as far as the search has come.
template <class More>
const uchar *two_way(const uchar *h, const uchar *x, size_t m, More more)
{
	suffix s1 = maximal_suffix(x, m, false), s2 = maximal_suffix(x, m, true);
	suffix cut = s1.start > s2.start ? s1 : s2;
	const ptrdiff_t ell = cut.start;
	size_t period = cut.period;
	size_t j = 0;
	if (memcmp(x, x + period, ell + 1) == 0) {
		// A periodic needle: after a full match of v, the part of u the period repeats is known.
		ptrdiff_t memory = -1;
		while (more(j + m)) {
			ptrdiff_t i = (ell > memory ? ell : memory) + 1;
			while (static_cast<size_t>(i) < m && x[i] == h[i + j])
				i++;
			if (static_cast<size_t>(i) >= m) {
				i = ell;
				while (i > memory && x[i] == h[i + j])
					i--;
				if (i <= memory)
					return h + j;
				j += period;
				memory = m - period - 1;
			} else {
				j += i - ell;
				memory = -1;
			}
		}
	} else {
		size_t left = ell + 1, right = m - ell - 1;
		period = (left > right ? left : right) + 1;
		while (more(j + m)) {
			ptrdiff_t i = ell + 1;
			while (static_cast<size_t>(i) < m && x[i] == h[i + j])
				i++;
			if (static_cast<size_t>(i) >= m) {
				i = ell;
				while (i >= 0 && x[i] == h[i + j])
					i--;
				if (i < 0)
					return h + j;
				j += period;
			} else {
				j += i - ell;
			}
		}
	}
	return nullptr;
}

// Marks the bytes of x that are zero or equal the byte repeated in w.
[[gnu::always_inline]] inline word byte_or_zero_marks(word x, word w)
{
	return add_zero_marks(zero_marks(x), x ^ w);
}

// The place q holds the needle's first byte or the end: null for no match there, q for a
// match, and the terminator for the end.
[[gnu::always_inline]] inline const char *try_place(const char *q, const char *needle, size_t nlen)
{
	if (!*q)
		return q;
	// A terminator in the haystack differs from every needle byte, so this stops there.
	size_t i = 1;
	while (i < nlen && q[i] == needle[i])
		i++;
	return i == nlen ? q : nullptr;
}

} // namespace

extern "C" {

void *memmem(const void *haystack, size_t hlen, const void *needle, size_t nlen)
{
	const uchar *h = static_cast<const uchar *>(haystack);
	const uchar *n = static_cast<const uchar *>(needle);
	if (nlen == 0)
		return const_cast<void *>(haystack);
	if (nlen > hlen)
		return nullptr;
	if (nlen > short_needle)
		return const_cast<uchar *>(two_way(h, n, nlen, [hlen](size_t need) { return need <= hlen; }));
	// Each place that holds the first byte, while the needle still fits.
	const uchar *last = h + (hlen - nlen);
	for (const uchar *p = h; p <= last; p++) {
		p = static_cast<const uchar *>(memchr(p, n[0], last - p + 1));
		if (!p)
			return nullptr;
		if (memcmp(p + 1, n + 1, nlen - 1) == 0)
			return const_cast<uchar *>(p);
	}
	return nullptr;
}

// No pass over the whole haystack first: the short search stops at the terminator as it meets
// it, and the long one looks for it only as far as its attempts reach.
char *strstr(const char *haystack, const char *needle)
{
	const char first = needle[0];
	if (!first)
		return const_cast<char *>(haystack);
	size_t nlen = strnlen(needle, short_needle + 1);
	if (nlen > short_needle) {
		size_t m = nlen + strlen(needle + nlen);
		const uchar *h = reinterpret_cast<const uchar *>(haystack);
		size_t known = 0;
		auto more = [h, &known, m](size_t need) {
			if (need <= known)
				return true;
			// Some way past what is needed, so that the terminator is not sought byte by byte.
			size_t want = need - known + m + 256;
			known += strnlen(reinterpret_cast<const char *>(h) + known, want);
			return need <= known;
		};
		return reinterpret_cast<char *>(const_cast<uchar *>(two_way(h, reinterpret_cast<const uchar *>(needle), m, more)));
	}
	// Eight aligned bytes at a time (safe as in strlen); in each word, the bytes that equal the
	// needle's first or end the haystack are marked, and the marked places tried in order.
	const word w = repeated(first);
	uintptr_t a = reinterpret_cast<uintptr_t>(haystack);
	const char *p = reinterpret_cast<const char *>(a & ~uintptr_t(7));
	uint64_t v = load_pair(p);
	word x = static_cast<word>(v), y = static_cast<word>(v >> 32);
	// Bytes below the haystack are not looked at.
	uint64_t below = (uint64_t(1) << 8 * (a & 7)) - 1;
	word mx = byte_or_zero_marks(x, w) & ~static_cast<word>(below), my = byte_or_zero_marks(y, w) & ~static_cast<word>(below >> 32);
	for (;;) {
		for (; mx; mx &= ~(word(0xff) << 8 * first_marked(mx)))
			if (const char *q = try_place(p + first_marked(mx), needle, nlen))
				return *q ? const_cast<char *>(q) : nullptr;
		for (; my; my &= ~(word(0xff) << 8 * first_marked(my)))
			if (const char *q = try_place(p + 4 + first_marked(my), needle, nlen))
				return *q ? const_cast<char *>(q) : nullptr;
		do {
			v = load_pair(p += 8);
			x = static_cast<word>(v);
			y = static_cast<word>(v >> 32);
		} while (!add_zero_marks(add_zero_marks(byte_or_zero_marks(x, w), y), y ^ w));
		mx = byte_or_zero_marks(x, w);
		my = byte_or_zero_marks(y, w);
	}
}

}
