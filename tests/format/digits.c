/* digits.c: integer digits of snprintf against a digit-at-a-time definition, over random 64-
   and 32-bit values of every magnitude, in every base, with widths, precisions and grouping,
   into buffers that hold the whole text and into ones that cut it. */
#include <stdio.h>
#include <string.h>
#include "check.h"

static unsigned long long state = 0x243f6a8885a308d3ull;

static unsigned long long next(void)
{
	state ^= state << 13;
	state ^= state >> 7;
	state ^= state << 17;
	return state;
}

/* The digits of v in base b, most significant first, one division at a time. */
static int reference(char *out, unsigned long long v, unsigned b, int upper)
{
	char tmp[70];
	int n = 0;
	do {
		unsigned d = (unsigned)(v % b);
		tmp[n++] = (char)(d < 10 ? '0' + d : (upper ? 'A' : 'a') + d - 10);
		v /= b;
	} while (v);
	for (int i = 0; i < n; i++)
		out[i] = tmp[n - 1 - i];
	out[n] = 0;
	return n;
}

int main(void)
{
	static const char *const conversions[] = { "llu", "llo", "llx", "llX" };
	static const unsigned bases[] = { 10, 8, 16, 16 };
	int wrong = 0, cut = 0, grouped = 0, narrow = 0;
	char got[100], want[100], fmt[32];

	for (int i = 0; i < 20000; i++) {
		/* all magnitudes: shift a random value down by 0..63 bits, often near 10^9 multiples */
		unsigned long long v = next() >> (next() % 64);
		if (i % 7 == 0)
			v = (v % 20) * 1000000000ull + (next() % 3 ? 0 : next() % 1000);
		unsigned k = (unsigned)(i % 4);
		snprintf(fmt, sizeof fmt, "%%%s", conversions[k]);
		reference(want, v, bases[k], k == 3);
		snprintf(got, sizeof got, fmt, v);
		wrong += strcmp(got, want) != 0;

		/* the same text cut short keeps its beginning */
		size_t len = strlen(want), room = (size_t)(next() % (len + 1));
		memset(got, '#', sizeof got);
		int r = snprintf(got, room, fmt, v);
		cut += r != (int)len || (room && (memcmp(got, want, room - 1) != 0 || got[room - 1] != 0));
		cut += room < sizeof got && got[room] != '#';

		/* width and precision: zeros up to the precision, spaces up to the width */
		int prec = (int)(next() % 25), width = (int)(next() % 30);
		snprintf(fmt, sizeof fmt, "%%%d.%d%s", width, prec, conversions[k]);
		char field[100];
		int zeros = prec > (int)len ? prec - (int)len : 0;
		int body = (int)len + zeros, spaces = width > body ? width - body : 0;
		if (v == 0 && prec == 0)
			zeros = 0;
		snprintf(field, sizeof field, "%*s%0*d%s", spaces, "", zeros, 0, want);
		if (zeros == 0)
			snprintf(field, sizeof field, "%*s%s", spaces, "", want);
		snprintf(got, sizeof got, fmt, v);
		wrong += strcmp(got, field) != 0;

		/* grouping puts '_' between groups of 3 (4 in hexadecimal) from the right */
		snprintf(fmt, sizeof fmt, "%%'%s", conversions[k]);
		snprintf(got, sizeof got, fmt, v);
		size_t g = bases[k] == 16 ? 4 : 3, at = 0;
		char expect[120];
		for (size_t j = 0; j < len; j++) {
			if (j && (len - j) % g == 0)
				expect[at++] = '_';
			expect[at++] = want[j];
		}
		expect[at] = 0;
		grouped += strcmp(got, expect) != 0;

		/* 32-bit and signed values */
		unsigned u = (unsigned)v;
		reference(want, u, 10, 0);
		snprintf(got, sizeof got, "%u", u);
		narrow += strcmp(got, want) != 0;
		long long s = (long long)v;
		reference(want + 1, s < 0 ? 0 - (unsigned long long)s : (unsigned long long)s, 10, 0);
		want[0] = '-';
		snprintf(got, sizeof got, "%lld", s);
		narrow += strcmp(got, s < 0 ? want : want + 1) != 0;
	}
	CHECK_INT(wrong, 0);
	CHECK_INT(cut, 0);
	CHECK_INT(grouped, 0);
	CHECK_INT(narrow, 0);
	return check_done();
}
