// strtol.cpp: the standard text-to-integer functions, with C's range and end rules.
#include <stdlib.h>
#include <inttypes.h>
#include <errno.h>
#include <limits.h>

#include "ctype/char_class.h"

namespace {

struct parsed {
	uint64_t magnitude;
	bool negative;
	bool too_large; // the magnitude does not fit in 64 bits
	bool valid;     // the base was usable
};

// Unlike strtoumax_len, a sign or a prefix with no digit after it is not part of the number:
// the end is then the start of the text, or after the '0' of a bare "0x".
parsed parse(const char *s, char **end, int base)
{
	parsed r{0, false, false, true};
	const unsigned char *p = reinterpret_cast<const unsigned char *>(s), *stop = p;
	if (base < 0 || base == 1 || base > 36) {
		r.valid = false;
		if (end)
			*end = const_cast<char *>(s);
		return r;
	}
	while (ember::char_class(*p) & ember::CT_SPACE)
		p++;
	if (*p == '-' || *p == '+')
		r.negative = *p++ == '-';
	if ((base == 0 || base == 16) && p[0] == '0' && (p[1] | 0x20) == 'x' &&
	    ember::digit_value(p[2]) < 16) {
		p += 2;
		base = 16;
	} else if (base == 0) {
		base = *p == '0' ? 8 : 10;
	}
	for (unsigned d; (d = ember::digit_value(*p)) < static_cast<unsigned>(base); p++) {
		if (__builtin_mul_overflow(r.magnitude, static_cast<uint64_t>(base), &r.magnitude) ||
		    __builtin_add_overflow(r.magnitude, d, &r.magnitude))
			r.too_large = true;
		stop = p + 1;
	}
	if (end)
		*end = const_cast<char *>(reinterpret_cast<const char *>(stop));
	return r;
}

// The value within [-(negative_limit), positive_limit], or the nearest limit with ERANGE.
// For the unsigned types a negative value is negated in the type, as C asks.
template <typename T>
T ranged(const parsed &r, uint64_t positive_limit, uint64_t negative_limit, T low)
{
	if (!r.valid) {
		errno = EINVAL;
		return 0;
	}
	uint64_t limit = r.negative ? negative_limit : positive_limit;
	if (r.too_large || r.magnitude > limit) {
		errno = ERANGE;
		return r.negative ? low : static_cast<T>(positive_limit);
	}
	return r.negative ? static_cast<T>(0 - r.magnitude) : static_cast<T>(r.magnitude);
}

// Narrower results are the low bits of the 64-bit value.
inline uintmax_t wrapping(const char *s)
{
	return strtoumax_len(s, nullptr, 10, SIZE_MAX);
}

} // namespace

extern "C" {

int atoi(const char *s) { return static_cast<int>(wrapping(s)); }
long atol(const char *s) { return static_cast<long>(wrapping(s)); }
long long atoll(const char *s) { return static_cast<long long>(wrapping(s)); }

long strtol(const char *s, char **end, int base)
{
	return ranged<long>(parse(s, end, base), LONG_MAX, 1ULL + LONG_MAX, LONG_MIN);
}

unsigned long strtoul(const char *s, char **end, int base)
{
	return ranged<unsigned long>(parse(s, end, base), ULONG_MAX, ULONG_MAX, ULONG_MAX);
}

long long strtoll(const char *s, char **end, int base)
{
	return ranged<long long>(parse(s, end, base), LLONG_MAX, 1ULL + LLONG_MAX, LLONG_MIN);
}

unsigned long long strtoull(const char *s, char **end, int base)
{
	return ranged<unsigned long long>(parse(s, end, base), ULLONG_MAX, ULLONG_MAX, ULLONG_MAX);
}

intmax_t strtoimax(const char *s, char **end, int base)
{
	return strtoll(s, end, base);
}

uintmax_t strtoumax(const char *s, char **end, int base)
{
	return strtoull(s, end, base);
}

}
