// strtoumax_len.cpp: the one text-to-integer routine, bounded by a byte count.
#include <inttypes.h>

#include "ctype/char_class.h"

extern "C" {

// No range check: values wrap modulo 2^64 and errno is left alone.
uintmax_t strtoumax_len(const char *s, char **end, int base, size_t n)
{
	const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
	while (n && (ember::char_class(*p) & ember::CT_SPACE))
		p++, n--;
	bool minus = false;
	if (n && (*p == '-' || *p == '+')) {
		minus = *p == '-';
		p++, n--;
	}
	// A prefix is passed even when no digit follows it.
	bool hex_prefix = n >= 2 && p[0] == '0' && (p[1] | 0x20) == 'x';
	if (base == 0) {
		if (hex_prefix) {
			base = 16;
			p += 2, n -= 2;
		} else if (n && *p == '0') {
			base = 8;
			p++, n--;
		} else {
			base = 10;
		}
	} else if (base == 16 && hex_prefix) {
		p += 2, n -= 2;
	}

	uintmax_t value = 0;
	for (; n; p++, n--) {
		unsigned d = ember::digit_value(*p);
		if (d == 36 || static_cast<int>(d) >= base)
			break;
		value = value * static_cast<unsigned>(base) + d;
	}
	if (end)
		*end = const_cast<char *>(reinterpret_cast<const char *>(p));
	return minus ? 0 - value : value;
}

intmax_t strtoimax_len(const char *s, char **end, int base, size_t n)
{
	return strtoumax_len(s, end, base, n);
}

}
