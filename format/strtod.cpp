// strtod.cpp: decimal and hexadecimal texts to the nearest double or float. Decimal values are
// divided out exactly with big integers, so every result is correctly rounded.
#include <stdlib.h>
#include <stdint.h>
#include <errno.h>

#include "ctype/char_class.h"

namespace {

// An IEEE binary format: precision p in bits (the hidden bit included), the exponent of the
// last bit of the subnormals, and the exponent of the top bit of the largest finite numbers,
// which is also the bias.
struct format {
	int precision, min_lsb, max_top, sign_bit;
};
constexpr format binary64{53, -1074, 1023, 63};
constexpr format binary32{24, -149, 127, 31};

inline uint64_t infinity_bits(const format &f)
{
	return static_cast<uint64_t>(2 * f.max_top + 1) << (f.precision - 1);
}

// The format's number nearest to (m + t) * 2^e, where 0 <= t < 1 and sticky tells whether t is
// not 0; m is not 0. Ties go to the even neighbour. range is set on overflow, and when the
// result is zero or subnormal and not exact.
uint64_t round_bits(uint64_t m, int e, bool sticky, const format &f, bool &range)
{
	int top = e + 63 - __builtin_clzll(m);
	int lsb = top - (f.precision - 1);
	if (lsb < f.min_lsb)
		lsb = f.min_lsb;
	int shift = lsb - e;
	uint64_t q;
	bool inexact = sticky;
	if (shift <= 0) {
		q = m << -shift; // m is shorter than p bits, so -shift < p
	} else {
		uint64_t half, rest;
		if (shift > 64) {
			q = 0, half = 0, rest = 1;
		} else if (shift == 64) {
			q = 0, half = m >> 63, rest = m << 1;
		} else {
			q = m >> shift;
			half = m >> (shift - 1) & 1;
			rest = m & ((1ULL << (shift - 1)) - 1);
		}
		rest |= sticky;
		inexact = half || rest;
		if (half && (rest || (q & 1)))
			q++;
		if (q >> f.precision) { // rounding carried into the next binade
			q >>= 1;
			lsb++;
		}
	}
	if (q >> (f.precision - 1)) {
		int normal_top = lsb + f.precision - 1;
		if (normal_top > f.max_top) {
			range = true;
			return infinity_bits(f);
		}
		uint64_t biased = static_cast<uint64_t>(normal_top + f.max_top);
		return biased << (f.precision - 1) | (q & ((1ULL << (f.precision - 1)) - 1));
	}
	// A subnormal or zero: the exponent field is 0 and q is the whole encoding. A subnormal
	// that rounded up to the smallest normal number lands in the branch above.
	if (inexact)
		range = true;
	return q;
}

// Natural numbers, least significant limb first. The largest operand, the power of five that
// divides the longest decimal text near the subnormal range shifted up by 63 bits, needs
// fewer than 2700 bits.
struct big {
	uint32_t limb[88];
	int size; // limbs in use, the top one nonzero
};

void set_small(big &x, uint32_t v)
{
	x.limb[0] = v;
	x.size = v != 0;
}

void multiply_add(big &x, uint32_t factor, uint32_t addend)
{
	uint64_t carry = addend;
	for (int i = 0; i < x.size; i++) {
		carry += static_cast<uint64_t>(x.limb[i]) * factor;
		x.limb[i] = static_cast<uint32_t>(carry);
		carry >>= 32;
	}
	if (carry)
		x.limb[x.size++] = static_cast<uint32_t>(carry);
}

void multiply_pow5(big &x, int k)
{
	for (; k >= 13; k -= 13)
		multiply_add(x, 1220703125, 0); // 5^13, the largest power of five in a limb
	uint32_t factor = 1;
	while (k--)
		factor *= 5;
	multiply_add(x, factor, 0);
}

int bit_length(const big &x)
{
	return x.size ? 32 * x.size - __builtin_clz(x.limb[x.size - 1]) : 0;
}

void shift_left(big &x, int n)
{
	if (!x.size)
		return;
	int words = n / 32, bits = n % 32;
	x.limb[x.size] = 0;
	for (int i = x.size; i >= 0; i--) {
		uint32_t v = x.limb[i] << bits;
		if (bits && i)
			v |= x.limb[i - 1] >> (32 - bits);
		x.limb[i + words] = v;
	}
	for (int i = 0; i < words; i++)
		x.limb[i] = 0;
	x.size += words + 1;
	while (x.size && !x.limb[x.size - 1])
		x.size--;
}

void shift_right_one(big &x)
{
	for (int i = 0; i < x.size; i++)
		x.limb[i] = x.limb[i] >> 1 | (i + 1 < x.size ? x.limb[i + 1] << 31 : 0);
	if (x.size && !x.limb[x.size - 1])
		x.size--;
}

int compare(const big &a, const big &b)
{
	if (a.size != b.size)
		return a.size < b.size ? -1 : 1;
	for (int i = a.size - 1; i >= 0; i--)
		if (a.limb[i] != b.limb[i])
			return a.limb[i] < b.limb[i] ? -1 : 1;
	return 0;
}

// a -= b, where a >= b.
void subtract(big &a, const big &b)
{
	uint32_t borrow = 0;
	for (int i = 0; i < a.size; i++) {
		uint64_t d = static_cast<uint64_t>(a.limb[i]) - (i < b.size ? b.limb[i] : 0) - borrow;
		a.limb[i] = static_cast<uint32_t>(d);
		borrow = (d >> 32) & 1;
	}
	while (a.size && !a.limb[a.size - 1])
		a.size--;
}

// Up to this many significant digits are kept exactly; a later nonzero digit is kept as one
// more digit 1. No halfway point between two doubles has more than 767 significant digits, so
// the shortened text rounds as the whole one would.
constexpr int kept_digits = 800;

constexpr double exact_powers_of_ten[] = {
	1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
	1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

// The nearest number to digits (values 0 to 9, the first nonzero) times 10^exp10.
uint64_t decimal_bits(const unsigned char *digits, int count, long long exp10, const format &f,
                      bool &range)
{
	long long lead = count + exp10; // the value lies in [10^(lead-1), 10^lead)
	if (lead > 310) {
		range = true;
		return infinity_bits(f);
	}
	if (lead < -323) { // below half the smallest subnormal double
		range = true;
		return 0;
	}
	if (f.precision == 53 && count <= 19 && exp10 >= -22 && exp10 <= 22) {
		// Both the digits (below 2^53) and the power of ten are doubles exactly, so the one
		// rounding of the hardware's multiply or divide is the correct one.
		uint64_t v = 0;
		for (int i = 0; i < count; i++)
			v = v * 10 + digits[i];
		if (v < 1ULL << 53) {
			// In two halves the hardware converts each exactly and the sum is exact too;
			// a whole 64-bit conversion would be a library routine with soft arithmetic.
			double x = static_cast<double>(static_cast<uint32_t>(v >> 32)) * 4294967296.0 +
			           static_cast<double>(static_cast<uint32_t>(v));
			double scale = exact_powers_of_ten[exp10 < 0 ? -exp10 : exp10];
			return __builtin_bit_cast(uint64_t, exp10 < 0 ? x / scale : x * scale);
		}
	}
	big d;
	set_small(d, 0);
	for (int i = 0; i < count;) {
		uint32_t chunk = 0, scale = 1;
		for (int j = 0; j < 9 && i < count; j++, i++)
			chunk = chunk * 10 + digits[i], scale *= 10;
		multiply_add(d, scale, chunk);
	}
	uint64_t m = 0;
	int e;
	bool sticky = false;
	if (exp10 >= 0) {
		// digits * 10^exp10 = (digits * 5^exp10) * 2^exp10; keep the top 64 bits.
		multiply_pow5(d, static_cast<int>(exp10));
		int bits = bit_length(d), drop = bits > 64 ? bits - 64 : 0;
		for (int i = 0; i < drop / 32; i++)
			sticky |= d.limb[i] != 0;
		if (drop % 32)
			sticky |= (d.limb[drop / 32] & ((1U << (drop % 32)) - 1)) != 0;
		for (int b = bits - 1; b >= drop; b--)
			m = m << 1 | (d.limb[b / 32] >> (b % 32) & 1);
		e = static_cast<int>(exp10) + drop;
	} else {
		// digits / 10^k = (digits * 2^s / 5^k) * 2^(-k-s), with s chosen so that the quotient
		// has 63 or 64 bits; it is found one bit at a time and the remainder becomes sticky.
		int k = static_cast<int>(-exp10);
		big p;
		set_small(p, 1);
		multiply_pow5(p, k);
		int s = 63 + bit_length(p) - bit_length(d);
		if (s >= 0)
			shift_left(d, s);
		else
			shift_left(p, -s);
		shift_left(p, 63);
		for (int i = 63; i >= 0; i--) {
			if (compare(d, p) >= 0) {
				subtract(d, p);
				m |= 1ULL << i;
			}
			shift_right_one(p);
		}
		sticky = d.size != 0;
		e = -k - s;
	}
	return round_bits(m, e, sticky, f, range);
}

inline bool is_digit(unsigned char c)
{
	return static_cast<unsigned>(c - '0') <= 9;
}

inline unsigned hex_value(unsigned char c)
{
	unsigned v = ember::digit_value(c);
	return v < 16 ? v : 16;
}

// The lower-case word at p, in any case.
bool word_at(const unsigned char *p, const char *word)
{
	for (; *word; p++, word++)
		if ((*p | 0x20) != static_cast<unsigned char>(*word))
			return false;
	return true;
}

// An exponent after its letter, added to *exponent, with its magnitude capped far beyond any
// format's range; p stays at the letter when no digit follows.
const unsigned char *read_exponent(const unsigned char *p, long long *exponent)
{
	const unsigned char *q = p + 1;
	bool negative = *q == '-';
	if (*q == '-' || *q == '+')
		q++;
	if (!is_digit(*q))
		return p;
	long long v = 0;
	for (; is_digit(*q); q++)
		if (v < 100000000)
			v = v * 10 + (*q - '0');
	*exponent += negative ? -v : v;
	return q;
}

uint64_t hex_bits(const unsigned char *&p, const format &f, bool &range)
{
	uint64_t m = 0;
	long long e = 0;
	bool sticky = false, point = false;
	for (;; p++) {
		unsigned v = hex_value(*p);
		if (v < 16) {
			if (m >> 60) { // no room for another digit
				sticky |= v != 0;
				if (!point)
					e += 4;
			} else {
				m = m << 4 | v;
				if (point)
					e -= 4;
			}
		} else if (*p == '.' && !point) {
			point = true;
		} else {
			break;
		}
	}
	if ((*p | 0x20) == 'p')
		p = read_exponent(p, &e);
	if (!m)
		return 0;
	if (e > 100000)
		e = 100000;
	if (e < -100000)
		e = -100000;
	return round_bits(m, static_cast<int>(e), sticky, f, range);
}

uint64_t parse(const char *text, char **end, const format &f)
{
	const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
	while (ember::char_class(*p) & ember::CT_SPACE)
		p++;
	uint64_t sign = 0;
	if (*p == '-' || *p == '+')
		sign = static_cast<uint64_t>(*p++ == '-') << f.sign_bit;
	uint64_t bits = 0;
	bool range = false;
	if (word_at(p, "inf")) {
		p += word_at(p, "infinity") ? 8 : 3;
		bits = infinity_bits(f);
	} else if (word_at(p, "nan")) {
		p += 3;
		if (*p == '(') {
			const unsigned char *q = p + 1;
			while ((ember::char_class(*q) & (ember::CT_UPPER | ember::CT_LOWER | ember::CT_DIGIT)) || *q == '_')
				q++;
			if (*q == ')')
				p = q + 1;
		}
		bits = infinity_bits(f) | 1ULL << (f.precision - 2);
	} else if (p[0] == '0' && (p[1] | 0x20) == 'x' &&
	           (hex_value(p[2]) < 16 || (p[2] == '.' && hex_value(p[3]) < 16))) {
		p += 2;
		bits = hex_bits(p, f, range);
	} else {
		unsigned char digits[kept_digits + 1];
		int count = 0;
		long long exp10 = 0;
		bool any = false, point = false, dropped = false;
		for (;; p++) {
			if (is_digit(*p)) {
				unsigned char d = *p - '0';
				any = true;
				if (count == 0 && d == 0) {
					exp10 -= point;
				} else if (count < kept_digits) {
					digits[count++] = d;
					exp10 -= point;
				} else {
					dropped |= d != 0;
					exp10 += !point;
				}
			} else if (*p == '.' && !point) {
				point = true;
			} else {
				break;
			}
		}
		if (!any) {
			if (end)
				*end = const_cast<char *>(text);
			return 0;
		}
		if ((*p | 0x20) == 'e')
			p = read_exponent(p, &exp10);
		if (dropped) {
			digits[count++] = 1;
			exp10--;
		}
		if (count)
			bits = decimal_bits(digits, count, exp10, f, range);
	}
	if (end)
		*end = const_cast<char *>(reinterpret_cast<const char *>(p));
	if (range)
		errno = ERANGE;
	return sign | bits;
}

} // namespace

extern "C" {

double strtod(const char *s, char **end)
{
	return __builtin_bit_cast(double, parse(s, end, binary64));
}

float strtof(const char *s, char **end)
{
	return __builtin_bit_cast(float, static_cast<uint32_t>(parse(s, end, binary32)));
}

long double strtold(const char *s, char **end)
{
	static_assert(sizeof(long double) == sizeof(double), "long double is double on 32-bit ARM");
	return strtod(s, end);
}

double atof(const char *s)
{
	return strtod(s, nullptr);
}

}
