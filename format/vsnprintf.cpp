// vsnprintf.cpp: the formatting engine behind every formatted-output function.
#include <stdio.h>
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdint.h>
#include <string.h>
#include "internal/platform.h"

namespace {

enum : unsigned {
	FS_ZERO = 1,
	FS_LEFT = 2,
	FS_PLUS = 4,
	FS_GROUP = 8,
	FS_SPACE = 16,
	FS_ALT = 32,
	FS_SIGNED = 64,
	FS_UPPER = 128,
};

struct conversion {
	unsigned flags;
	unsigned width;
	int precision;
	int size_class;
};

// Every character is counted, but stored only while it fits. The count is 64-bit so that a
// text longer than INT_MAX (a huge width) is recognised, not wrapped.
struct output {
	char *buf;
	size_t size;
	uint64_t count;
};

constexpr char lower_digits[] = "0123456789abcdef";
constexpr char upper_digits[] = "0123456789ABCDEF";

[[gnu::always_inline]] inline void put(output &out, char c)
{
	if (out.count < out.size)
		out.buf[out.count] = c;
	out.count++;
}

// The run of bytes that fits is copied at once; the rest is only counted.
void put_run(output &out, const char *text, size_t length)
{
	if (length < 8) {
		for (size_t i = 0; i < length; i++)
			put(out, text[i]);
		return;
	}
	if (out.count < out.size) {
		size_t room = out.size - static_cast<size_t>(out.count);
		memcpy(out.buf + static_cast<size_t>(out.count), text, length < room ? length : room);
	}
	out.count += length;
}

void put_repeat(output &out, char c, size_t times)
{
	for (; times && out.count < out.size; times--)
		put(out, c);
	out.count += times;
}

unsigned flag_bit(unsigned char c)
{
	switch (c) {
	case '0': return FS_ZERO;
	case '-': return FS_LEFT;
	case '+': return FS_PLUS;
	case '\'': return FS_GROUP;
	case ' ': return FS_SPACE;
	case '#': return FS_ALT;
	}
	return 0;
}

// Writes the digits of value into text, least significant first, and returns their count (0 for
// 0). 64-bit division is a library call on this processor, so bases 8 and 16 take shifts, and a
// decimal above 32 bits divides by 10^9 (at most twice) and makes the nine digits of each
// remainder in 32 bits, like the rest.
unsigned significant_digits(uint64_t value, unsigned base, const char *digit_chars, char *text)
{
	unsigned count = 0;
	if (base != 10) {
		unsigned shift = base == 16 ? 4 : 3;
		for (; value; value >>= shift)
			text[count++] = digit_chars[value & (base - 1)];
		return count;
	}
	while (value >> 32) {
		uint64_t high = value / 1000000000u;
		uint32_t low = static_cast<uint32_t>(value - high * 1000000000u);
		for (int i = 0; i < 9; i++, low /= 10)
			text[count++] = static_cast<char>('0' + low % 10);
		value = high;
	}
	for (uint32_t v = static_cast<uint32_t>(value); v; v /= 10)
		text[count++] = static_cast<char>('0' + v % 10);
	return count;
}

void put_integer(output &out, const conversion &conv, uint64_t value, bool negative, unsigned base)
{
	unsigned flags = conv.flags;
	char text[22]; // 64 bits in octal
	const char *digit_chars = (flags & FS_UPPER) ? upper_digits : lower_digits;
	unsigned significant = significant_digits(value, base, digit_chars, text);

	// A precision below zero asks for no minimum, like an absent one.
	unsigned digits = conv.precision > 0 ? conv.precision : 0;
	if ((flags & FS_ALT) && base == 8 && significant + 1 > digits)
		digits = significant + 1;
	if (significant >= digits)
		digits = value ? significant : 1;

	unsigned group = (flags & FS_GROUP) ? (base == 16 ? 4 : 3) : 0;
	size_t length = digits + (group ? (digits - 1) / group : 0);
	bool sign = negative || (flags & (FS_PLUS | FS_SPACE));
	bool prefix = (flags & FS_ALT) && base == 16;
	size_t total = length + sign + 2 * prefix;
	size_t pad = conv.width > total ? conv.width - total : 0;

	if (!(flags & (FS_LEFT | FS_ZERO)))
		put_repeat(out, ' ', pad);
	if (sign)
		put(out, negative ? '-' : (flags & FS_PLUS) ? '+' : ' ');
	if (prefix) {
		put(out, '0');
		put(out, (flags & FS_UPPER) ? 'X' : 'x');
	}
	if ((flags & FS_ZERO) && !(flags & FS_LEFT))
		put_repeat(out, '0', pad);

	// The digits go straight to their places, least significant first.
	uint64_t start = out.count, at = start + length;
	if (!group && at <= out.size) {
		char *place = out.buf + static_cast<size_t>(at);
		unsigned i = 0;
		for (; i < significant; i++)
			*--place = text[i];
		for (; i < digits; i++)
			*--place = '0';
		out.count = at;
		if (flags & FS_LEFT)
			put_repeat(out, ' ', pad);
		return;
	}
	unsigned placed = 0, in_group = 0;
	while (at > start) {
		char c;
		if (group && in_group == group) {
			c = '_';
			in_group = 0;
		} else {
			c = placed < significant ? text[placed] : '0';
			placed++;
			in_group++;
		}
		if (--at < out.size)
			out.buf[at] = c;
	}
	out.count = start + length;

	if (flags & FS_LEFT)
		put_repeat(out, ' ', pad);
}

void put_text(output &out, const conversion &conv, const char *text, size_t length)
{
	size_t pad = conv.width > length ? conv.width - length : 0;
	if (!(conv.flags & FS_LEFT))
		put_repeat(out, (conv.flags & FS_ZERO) ? '0' : ' ', pad);
	put_run(out, text, length);
	if (conv.flags & FS_LEFT)
		put_repeat(out, ' ', pad);
}

} // namespace

extern "C" {

int vsnprintf(char *buf, size_t n, const char *format, va_list ap)
{
	// %m tells of errno as it was when the call began.
	int error = errno;
	output out{buf, n, 0};
	conversion conv{};
	int state = 0;

	for (const unsigned char *p = reinterpret_cast<const unsigned char *>(format); *p;) {
		unsigned char c = *p;
		switch (state) {
		case 0:
			if (c == '%') {
				conv = conversion{0, 0, -1, 0};
				state = 1;
				p++;
			} else {
				// Plain text up to the next conversion, in one loop.
				do
					put(out, static_cast<char>(c));
				while ((c = *++p) && c != '%');
			}
			continue;
		case 1:
			if (unsigned bit = flag_bit(c)) {
				conv.flags |= bit;
				p++;
			} else {
				state = 2;
			}
			continue;
		case 2:
			if (c >= '0' && c <= '9') {
				// A width written too long for 32 bits stays the largest one, so the text
				// is counted as too long rather than wrapped to some smaller width.
				conv.width = conv.width > (UINT_MAX - 9) / 10 ? UINT_MAX
				                                               : conv.width * 10 + (c - '0');
			} else if (c == '*') {
				int w = va_arg(ap, int);
				if (w < 0) {
					conv.flags |= FS_LEFT;
					conv.width = 0u - static_cast<unsigned>(w);
				} else {
					conv.width = w;
				}
			} else if (c == '.') {
				conv.precision = 0;
				state = 3;
			} else {
				state = 4;
				continue;
			}
			p++;
			continue;
		case 3:
			if (c >= '0' && c <= '9') {
				// Saturates like the width: a wrapped one would turn negative, as if absent.
				conv.precision = conv.precision > (INT_MAX - 9) / 10 ? INT_MAX
				                                                     : conv.precision * 10 + (c - '0');
			} else if (c == '*') {
				int prec = va_arg(ap, int);
				conv.precision = prec < 0 ? -1 : prec;
			} else {
				state = 4;
				continue;
			}
			p++;
			continue;
		}

		p++;
		switch (c) {
		case 'h': conv.size_class--; continue;
		case 'l': conv.size_class++; continue;
		case 'L':
		case 'q': conv.size_class += 2; continue;
		case 'j': conv.size_class = 2; continue;
		case 'z':
		case 't': conv.size_class = 1; continue;
		}
		state = 0;
		int size = conv.size_class < -2 ? -2 : conv.size_class > 2 ? 2 : conv.size_class;

		unsigned base = 10;
		switch (c) {
		case 'P':
			conv.flags |= FS_UPPER;
			[[fallthrough]];
		case 'p':
			conv.flags |= FS_ALT;
			conv.precision = 8;
			put_integer(out, conv, reinterpret_cast<uintptr_t>(va_arg(ap, void *)), false, 16);
			continue;
		case 'd':
		case 'i':
			conv.flags |= FS_SIGNED;
			break;
		case 'u':
			break;
		case 'o':
			base = 8;
			break;
		case 'X':
			conv.flags |= FS_UPPER;
			[[fallthrough]];
		case 'x':
			base = 16;
			break;
		case 'c': {
			char ch = static_cast<char>(va_arg(ap, int));
			put_text(out, conv, &ch, conv.precision == 0 ? 0 : 1);
			continue;
		}
		case 'm':
		case 's': {
			const char *s = c == 'm' ? strerror(error) : va_arg(ap, const char *);
			if (!s)
				s = "(null)";
			// With a precision the string need not be terminated within it.
			size_t length = conv.precision >= 0 ? strnlen(s, conv.precision) : strlen(s);
			put_text(out, conv, s, length);
			continue;
		}
		case 'n': {
			void *target = va_arg(ap, void *);
			if (size == -2)
				*static_cast<signed char *>(target) = static_cast<signed char>(out.count);
			else if (size == -1)
				*static_cast<short *>(target) = static_cast<short>(out.count);
			else if (size == 2)
				*static_cast<long long *>(target) = static_cast<uint32_t>(out.count);
			else
				*static_cast<int *>(target) = static_cast<int>(out.count);
			continue;
		}
		case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
			// No floating-point output, but the argument is taken so that later ones line up.
			(void)va_arg(ap, double);
			put(out, c);
			continue;
		default:
			put(out, c);
			continue;
		}

		uint64_t value;
		bool is_signed = conv.flags & FS_SIGNED;
		if (size == 2) {
			value = va_arg(ap, unsigned long long);
		} else {
			uint32_t word = va_arg(ap, unsigned);
			if (is_signed)
				value = size == -2 ? static_cast<int8_t>(word)
				      : size == -1 ? static_cast<int16_t>(word)
				      : static_cast<int64_t>(static_cast<int32_t>(word));
			else
				value = size == -2 ? static_cast<uint8_t>(word)
				      : size == -1 ? static_cast<uint16_t>(word) : word;
		}
		bool negative = is_signed && static_cast<int64_t>(value) < 0;
		if (negative)
			value = 0 - value;
		put_integer(out, conv, value, negative, base);
	}

	if (out.count < n)
		buf[out.count] = 0;
	else if (n)
		buf[n - 1] = 0;
	if (out.count > INT_MAX) {
		errno = EOVERFLOW;
		return -1;
	}
	return static_cast<int>(out.count);
}

} // extern "C"
