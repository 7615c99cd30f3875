/* words.c: the memory and string functions that work a word at a time, against their
   one-byte-at-a-time definitions: every length 0..300 with every alignment of source and
   destination, overlapping areas, random contents, and strings that end at an unreadable page. */
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include "check.h"

#define MAX 300
#define ROOM (MAX + 64)

static unsigned seed = 0x9e3779b9u;

static unsigned next(void)
{
	seed ^= seed << 13;
	seed ^= seed >> 17;
	seed ^= seed << 5;
	return seed;
}

/* Mostly a few letters and zeros so that searches hit; sometimes bytes with the top bit. */
static void scramble(unsigned char *p, size_t n)
{
	for (size_t i = 0; i < n; i++) {
		unsigned r = next();
		p[i] = (r & 0x300) ? (unsigned char)("abcab\x80\xff\x01"[r & 7]) : (unsigned char)r;
	}
}

/* The definitions. Stores go through volatile so the compiler cannot turn them into calls
   to the functions under test. */
static void ref_copy_forward(volatile unsigned char *d, const volatile unsigned char *s, size_t n)
{
	for (size_t i = 0; i < n; i++)
		d[i] = s[i];
}

static void ref_move(volatile unsigned char *d, const volatile unsigned char *s, size_t n)
{
	if (s > d)
		ref_copy_forward(d, s, n);
	else
		while (n--)
			d[n] = s[n];
}

static void ref_set(volatile unsigned char *d, int c, size_t n)
{
	for (size_t i = 0; i < n; i++)
		d[i] = (unsigned char)c;
}

static void ref_xchg(volatile unsigned char *x, volatile unsigned char *y, size_t n)
{
	for (size_t i = 0; i < n; i++) {
		unsigned char t = x[i];
		x[i] = y[i];
		y[i] = t;
	}
}

static int ref_cmp(const unsigned char *x, const unsigned char *y, size_t n)
{
	for (size_t i = 0; i < n; i++)
		if (x[i] != y[i])
			return x[i] - y[i];
	return 0;
}

static long ref_chr(const unsigned char *p, int c, size_t n)
{
	for (size_t i = 0; i < n; i++)
		if (p[i] == (unsigned char)c)
			return (long)i;
	return -1;
}

static size_t ref_len(const char *s)
{
	size_t n = 0;
	while (s[n])
		n++;
	return n;
}

static int ref_strcmp(const char *a, const char *b)
{
	for (size_t i = 0;; i++) {
		if (a[i] != b[i])
			return (unsigned char)a[i] - (unsigned char)b[i];
		if (!a[i])
			return 0;
	}
}

static size_t ref_strnlen(const char *s, size_t max)
{
	size_t n = 0;
	while (n < max && s[n])
		n++;
	return n;
}

static void ref_strcpy(volatile char *d, const volatile char *s)
{
	while ((*d++ = *s++))
		;
}

static long ref_strchr(const char *s, int c)
{
	for (long i = 0;; i++) {
		if (s[i] == (char)c)
			return i;
		if (!s[i])
			return -1;
	}
}

static long ref_find(const unsigned char *h, size_t hn, const unsigned char *n, size_t nn)
{
	for (size_t i = 0; i + nn <= hn; i++)
		if (ref_cmp(h + i, n, nn) == 0)
			return (long)i;
	return -1;
}

static unsigned char want[ROOM * 2], got[ROOM * 2];

static int same(size_t n)
{
	return memcmp(want, got, n) == 0 && ref_cmp(want, got, n) == 0;
}

/* Copies, fills and exchanges between two areas of one buffer, apart by gap bytes (negative:
   the second area lies below the first), so that both disjoint and overlapping cases come up. */
static void test_areas(void)
{
	int copy = 0, move = 0, set = 0, xchg = 0, scpy = 0, results = 0, cases = 0;
	static const int gaps[] = { 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33, 64, 301, 333 };
	for (size_t n = 0; n <= MAX; n++)
		for (unsigned da = 0; da < 8; da++)
			for (unsigned sa = 0; sa < 4; sa++) {
				int gap = gaps[next() % (sizeof gaps / sizeof gaps[0])];
				if (next() & 1)
					gap = -gap;
				/* the destination at 64 + da, the source gap bytes away and at alignment sa */
				size_t d = 64 + da + (gap < 0 ? (size_t)-gap : 0) + 4, s = d + gap;
				s = (s & ~(size_t)3) + sa;
				if (s + n + 1 > sizeof want || d + n + 1 > sizeof want)
					continue;
				cases++;
				scramble(want, sizeof want);
				memcpy(got, want, sizeof want);
				ref_copy_forward(want + d, want + s, n);
				results += memcpy(got + d, got + s, n) != got + d;
				copy += !same(sizeof want);

				scramble(want, sizeof want);
				memcpy(got, want, sizeof want);
				ref_move(want + d, want + s, n);
				results += memmove(got + d, got + s, n) != got + d;
				move += !same(sizeof want);

				int c = (int)(next() % 3 == 0 ? 0 : next());
				ref_set(want + d, c, n);
				ref_set(got, 0, 0);
				results += memset(got + d, c, n) != got + d;
				ref_copy_forward(got, got, 0);
				set += !same(sizeof want) || !(n == 0 || got[d] == (unsigned char)c);

				ref_xchg(want + d, want + s, n);
				memxchg(got + d, got + s, n);
				xchg += !same(sizeof want);

				/* a string of n bytes at the source; a destination above it within reach
				   would overwrite its terminator, and no definition copies that */
				if (d > s && d <= s + n)
					continue;
				for (size_t i = 0; i < n; i++)
					want[s + i] = want[s + i] ? want[s + i] : 'q';
				want[s + n] = 0;
				memcpy(got, want, sizeof want);
				ref_strcpy((char *)want + d, (char *)want + s);
				results += strcpy((char *)got + d, (char *)got + s) != (char *)got + d;
				scpy += !same(sizeof want);
			}
	CHECK(cases > 9000);
	CHECK_INT(copy, 0);
	CHECK_INT(move, 0);
	CHECK_INT(set, 0);
	CHECK_INT(xchg, 0);
	CHECK_INT(scpy, 0);
	CHECK_INT(results, 0);
}

/* Comparisons and searches over two equal areas with at most one difference, and searches for
   bytes that may or may not be there; results compared exactly, not only by sign. */
static void test_searches(void)
{
	int cmp = 0, chr = 0, len = 0, str = 0, nlen = 0, scmp = 0, cases = 0;
	static unsigned char a[ROOM], b[ROOM];
	for (size_t n = 0; n <= MAX; n++)
		for (unsigned xa = 0; xa < 4; xa++)
			for (unsigned ya = 0; ya < 4; ya++) {
				cases++;
				unsigned char *x = a + 8 + xa, *y = b + 8 + ya;
				scramble(x, n + 8);
				memcpy(y, x, n + 8);
				if (n && (next() & 3)) {
					size_t at = next() % n;
					y[at] = (unsigned char)(next() & 1 ? x[at] ^ 0x80 : x[at] + 1 + next() % 255);
				}
				cmp += memcmp(x, y, n) != ref_cmp(x, y, n);
				cmp += memcmp(y, x, n) != ref_cmp(y, x, n);

				int c = (int)"abz\x80\xff\x01"[next() % 6] | (next() & 1 ? 0 : 0x100);
				const unsigned char *hit = memchr(x, c, n);
				chr += (hit ? hit - x : -1) != ref_chr(x, c, n);

				/* x as a string of exactly n bytes */
				for (size_t i = 0; i < n; i++)
					x[i] = x[i] ? x[i] : 'q';
				x[n] = 0;
				len += strlen((char *)x) != n;
				const char *s = strchr((char *)x, c);
				str += (s ? s - (char *)x : -1) != ref_strchr((char *)x, c);
				s = strchr((char *)x, 0);
				str += s != (char *)x + n;
				str += strchr((char *)x, (int)('a' + 256)) != (char *)memchr(x, 'a', n);
				size_t max = next() % (n + 8);
				nlen += strnlen((char *)x, max) != ref_strnlen((char *)x, max);

				/* y as a string equal to x up to a difference, an end or neither */
				memcpy(y, x, n + 1);
				unsigned what = next() % 4;
				if (n && what == 0)
					y[next() % n] ^= (unsigned char)(next() & 1 ? 0x80 : 1 + next() % 255);
				else if (n && what == 1)
					y[next() % n] = 0;
				else if (what == 2)
					y[n] = (unsigned char)(1 + next() % 255), y[n + 1] = 0;
				scmp += strcmp((char *)x, (char *)y) != ref_strcmp((char *)x, (char *)y);
				scmp += strcmp((char *)y, (char *)x) != ref_strcmp((char *)y, (char *)x);
			}
	CHECK(cases > 4000);
	CHECK_INT(cmp, 0);
	CHECK_INT(chr, 0);
	CHECK_INT(len, 0);
	CHECK_INT(str, 0);
	CHECK_INT(nlen, 0);
	CHECK_INT(scmp, 0);
}

/* strstr and memmem against the naive search: haystacks and needles over small alphabets, so
   that partial matches and periodic needles (the hard cases of the linear search) come up,
   needles cut from the haystack, and needles of every length up to 40 at every alignment. */
static void test_substrings(void)
{
	int mm = 0, ss = 0, cases = 0;
	static unsigned char h[ROOM], n[64];
	for (int round = 0; round < 6000; round++) {
		size_t hn = next() % 200, nn = next() % 42;
		unsigned letters = 1 + next() % 4;
		unsigned char *x = h + next() % 8;
		for (size_t i = 0; i < hn; i++)
			x[i] = (unsigned char)("abc\x80"[next() % letters]);
		if (hn && nn && nn <= hn && (next() & 1))
			memcpy(n, x + next() % (hn - nn + 1), nn);
		else
			for (size_t i = 0; i < nn; i++)
				n[i] = (unsigned char)("abc\x80"[next() % letters]);
		if (nn && (next() % 5 == 0))
			n[next() % nn] ^= 1;
		cases++;
		const unsigned char *hit = memmem(x, hn, n, nn);
		mm += (hit ? hit - x : -1) != ref_find(x, hn, n, nn);
		x[hn] = 0;
		n[nn] = 0;
		const char *s = strstr((char *)x, (char *)n);
		ss += (s ? s - (char *)x : -1) != ref_find(x, hn, n, nn);
	}
	/* the classic bad cases for a quadratic search, found and not found */
	static char big[4096], needle[600];
	memset(big, 'a', sizeof big - 1);
	memset(needle, 'a', sizeof needle - 1);
	needle[sizeof needle - 2] = 'b';
	ss += strstr(big, needle) != NULL;
	mm += memmem(big, sizeof big - 1, needle, sizeof needle - 1) != NULL;
	big[3000] = 'b';
	ss += strstr(big, needle) != big + 3000 - (sizeof needle - 2);
	mm += memmem(big, sizeof big - 1, needle, sizeof needle - 1) != big + 3000 - (sizeof needle - 2);
	CHECK(cases == 6000);
	CHECK_INT(mm, 0);
	CHECK_INT(ss, 0);
}

/* Areas and strings that end right before a page that cannot be read: a word read past the
   end would fault there. */
static void test_page_end(void)
{
	long page = sysconf(_SC_PAGESIZE);
	unsigned char *map = mmap(NULL, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	CHECK(map != MAP_FAILED);
	if (map == MAP_FAILED)
		return;
	CHECK_INT(mprotect(map + page, page, PROT_NONE), 0);
	unsigned char *end = map + page;
	int bad = 0;
	for (size_t n = 0; n <= 40; n++)
		for (unsigned back = 0; back < 4; back++) {
			ref_set(map, 'a', page);
			unsigned char *p = end - back - n - 1;
			p[n] = 0;
			bad += strlen((char *)p) != n;
			bad += strchr((char *)p, 'z') != NULL;
			bad += strchr((char *)p, 0) != (char *)p + n;
			bad += strstr((char *)p, "az") != NULL;
			bad += strstr((char *)p, "aaaaaaaaaaz") != NULL;
			bad += strstr((char *)p, "a") != (n ? (char *)p : NULL);
			bad += memmem(p, n, "aaaaaaaaaaz", 11) != NULL;
			bad += memchr(p, 'z', n) != NULL;
			bad += memcmp(p, p, n + 1) != 0;
			bad += memcmp(p, map, n) != 0;
			memcpy(map + 5, p, n);
			memmove(map + 3, p, n);
			bad += memcmp(map + 3, p, n) != 0;
			bad += strnlen((char *)p, n + 1 + back) != n;
			bad += strcmp((char *)p, (char *)p) != 0;
			bad += strcpy((char *)map + back, (char *)p) != (char *)map + back;
			bad += memcmp(map + back, p, n + 1) != 0;
			bad += strcmp((char *)p, (char *)map + back) != 0;
			p[n] = 'a';
			bad += strnlen((char *)end - n, n) != n;
			unsigned char *q = end - n;
			bad += memchr(q, 'z', n) != NULL;
			bad += memcmp(q, map + back, n) != 0;
			memcpy(map + back, q, n);
			memset(q, 'a', n);
			memxchg(q, map + back + 1, n);
		}
	CHECK_INT(bad, 0);
	munmap(map, 2 * page);
}

int main(void)
{
	test_areas();
	test_searches();
	test_substrings();
	test_page_end();
	return check_done();
}
