// vsscanf.cpp: formatted input from a string, and sscanf, its variadic front end.
#include <stdio.h>
#include <stdarg.h>
#include <stdint.h>
#include <inttypes.h>
#include <limits.h>

#include "ctype/char_class.h"
#include "internal/platform.h"

namespace {

// SS_AT_END: a string or set took the input's last byte. The scan goes on, so that a %n after
// it still stores, and the next conversion that needs input ends it; a failure to match
// there counts as the input ending.
enum scan_status { SS_NONE, SS_AT_END, SS_INPUT_ENDED, SS_MATCH_FAILED };

scan_status match_failure(scan_status status)
{
	return status == SS_AT_END ? SS_INPUT_ENDED : SS_MATCH_FAILED;
}

// A byte of the format that the input does not hold: at the input's end that is the input
// ending, which before any assignment makes the result EOF.
scan_status mismatch(unsigned char input)
{
	return input ? SS_MATCH_FAILED : SS_INPUT_ENDED;
}

// Where the format reader is: literal text, after '%', the width, the length modifiers and
// conversion, then the three states of a scan set.
enum format_state {
	FS_LITERAL,
	FS_PERCENT,
	FS_WIDTH,
	FS_CONVERSION,
	FS_SET_FIRST,
	FS_SET_BODY,
	FS_SET_RANGE,
};

constexpr int SC_POINTER = 3;

struct scan_set {
	uint32_t bits[8];
	bool negated;
};

void scanset_add(scan_set &set, unsigned char byte)
{
	set.bits[byte / 32] |= uint32_t{1} << (byte % 32);
}

// The input's terminator never belongs to a set, negated or not.
bool scanset_takes(const scan_set &set, unsigned char byte)
{
	if (byte == 0)
		return false;
	bool member = set.bits[byte / 32] >> (byte % 32) & 1;
	return member != set.negated;
}

// A range takes every byte from its first end to its last; written backwards it takes just
// the two ends.
void scanset_add_range(scan_set &set, unsigned char first, unsigned char last)
{
	if (first > last) {
		scanset_add(set, first);
		scanset_add(set, last);
		return;
	}
	for (unsigned b = first; b <= last; b++)
		scanset_add(set, static_cast<unsigned char>(b));
}

bool is_digit(unsigned char c)
{
	return static_cast<unsigned>(c - '0') <= 9;
}

bool is_space(unsigned char c)
{
	return ember::char_class(c) & ember::CT_SPACE;
}

const unsigned char *skip_space(const unsigned char *p)
{
	while (is_space(*p))
		p++;
	return p;
}

// Stores value narrowed to the destination that the size class names.
void store_integer(void *destination, int size_class, uintmax_t value)
{
	switch (size_class) {
	case -2: *static_cast<signed char *>(destination) = static_cast<signed char>(value); break;
	case -1: *static_cast<short *>(destination) = static_cast<short>(value); break;
	case 2: *static_cast<long long *>(destination) = static_cast<long long>(value); break;
	case SC_POINTER:
		*static_cast<void **>(destination) = reinterpret_cast<void *>(static_cast<uintptr_t>(value));
		break;
	default: *static_cast<int *>(destination) = static_cast<int>(value); break;
	}
}

int integer_base(unsigned char conversion)
{
	switch (conversion) {
	case 'd': case 'u': return 10;
	case 'i': case 'p': case 'P': return 0;
	case 'o': return 8;
	case 'x': case 'X': return 16;
	}
	return -1;
}

} // namespace

extern "C" {

int vsscanf(const char *input, const char *format, va_list ap)
{
	const unsigned char *start = reinterpret_cast<const unsigned char *>(input);
	const unsigned char *in = start;
	const unsigned char *f = reinterpret_cast<const unsigned char *>(format);
	int count = 0;
	scan_status status = SS_NONE;
	format_state state = FS_LITERAL;

	bool suppress = false;
	int width = -1;
	int size_class = 0;
	char *destination = nullptr;
	scan_set set;
	unsigned char last_member = 0;

	for (; *f && status <= SS_AT_END; f++) {
		unsigned char c = *f;
		switch (state) {
		case FS_LITERAL:
			if (c == '%') {
				suppress = false;
				width = -1;
				size_class = 0;
				state = FS_PERCENT;
			} else if (is_space(c)) {
				in = skip_space(in);
			} else if (*in == c) {
				in++;
			} else {
				status = mismatch(*in);
			}
			continue;

		case FS_PERCENT:
			if (c == '*') {
				suppress = true;
				continue;
			}
			if (is_digit(c)) {
				width = c - '0';
				state = FS_WIDTH;
				continue;
			}
			break;

		case FS_WIDTH:
			if (is_digit(c)) {
				// A width that would overflow saturates; no input is that long anyway.
				width = width > (INT_MAX - 9) / 10 ? INT_MAX : width * 10 + (c - '0');
				continue;
			}
			break;

		case FS_CONVERSION:
			break;

		case FS_SET_FIRST:
			if (c == '^') {
				set.negated = true;
				continue;
			}
			scanset_add(set, c);
			last_member = c;
			state = FS_SET_BODY;
			continue;

		case FS_SET_BODY:
			if (c == '-') {
				state = FS_SET_RANGE;
				continue;
			}
			if (c != ']') {
				scanset_add(set, c);
				last_member = c;
				continue;
			}
			goto match_set;

		case FS_SET_RANGE:
			if (c == ']') {
				scanset_add(set, '-');
				goto match_set;
			}
			scanset_add_range(set, last_member, c);
			last_member = c;
			state = FS_SET_BODY;
			continue;
		}

		// Length modifiers, then the conversion itself.
		state = FS_CONVERSION;
		switch (c) {
		case 'h': size_class--; continue;
		case 'l': size_class++; continue;
		case 'L': case 'j': case 'q': size_class = 2; continue;
		case 'z': case 't': size_class = 1; continue;
		}
		if (size_class < -2)
			size_class = -2;
		if (size_class > 2)
			size_class = 2;
		state = FS_LITERAL;

		switch (c) {
		case 'd': case 'u': case 'i': case 'o': case 'x': case 'X': case 'p': case 'P': {
			in = skip_space(in);
			if (!*in) {
				status = SS_INPUT_ENDED;
				break;
			}
			char *end;
			size_t limit = width < 0 ? SIZE_MAX : static_cast<size_t>(width);
			uintmax_t value = strtoumax_len(reinterpret_cast<const char *>(in), &end,
			                                 integer_base(c), limit);
			// A sign alone, or nothing, is no number.
			const unsigned char *digits = in + (width != 0 && (*in == '-' || *in == '+'));
			if (reinterpret_cast<const unsigned char *>(end) <= digits) {
				status = SS_MATCH_FAILED;
				break;
			}
			in = reinterpret_cast<const unsigned char *>(end);
			if (!suppress) {
				store_integer(va_arg(ap, void *), c == 'p' || c == 'P' ? SC_POINTER : size_class,
				              value);
				count++;
			}
			break;
		}

		case 'c': {
			char *out = suppress ? nullptr : va_arg(ap, char *);
			int n = width < 0 ? 1 : width;
			for (; n && *in; n--, in++)
				if (out)
					*out++ = static_cast<char>(*in);
			// Even a width of 0 meets the end that a string or set already reached.
			if (n || status == SS_AT_END)
				status = SS_INPUT_ENDED;
			else if (!suppress)
				count++;
			break;
		}

		case 's': {
			char *out = suppress ? nullptr : va_arg(ap, char *);
			in = skip_space(in);
			const unsigned char *from = in;
			for (int n = width; n && *in && !is_space(*in); n--, in++)
				if (out)
					*out++ = static_cast<char>(*in);
			if (out && in != from) {
				*out = 0;
				count++;
			}
			if (!*in)
				status = in == from ? SS_INPUT_ENDED : SS_AT_END;
			break;
		}

		case '[':
			destination = suppress ? nullptr : va_arg(ap, char *);
			for (uint32_t &word : set.bits)
				word = 0;
			set.negated = false;
			state = FS_SET_FIRST;
			break;

		case 'n':
			if (!suppress)
				store_integer(va_arg(ap, void *), size_class, static_cast<uintmax_t>(in - start));
			break;

		case '%':
			in = skip_space(in);
			if (*in == '%')
				in++;
			else
				status = mismatch(*in);
			break;

		default:
			status = match_failure(status);
			break;
		}
		continue;

	match_set: {
		state = FS_LITERAL;
		const unsigned char *from = in;
		char *out = destination;
		for (int n = width; n && scanset_takes(set, *in); n--, in++)
			if (out)
				*out++ = static_cast<char>(*in);
		if (in == from) {
			status = *in ? SS_MATCH_FAILED : SS_INPUT_ENDED;
			continue;
		}
		if (out) {
			*out = 0;
			count++;
		}
		if (!*in)
			status = SS_AT_END;
	}
	}

	// A conversion the format leaves unfinished after the input's end has met that end.
	if (status == SS_AT_END && state != FS_LITERAL)
		status = SS_INPUT_ENDED;
	return status == SS_INPUT_ENDED && count == 0 ? -1 : count;
}

int sscanf(const char *input, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int count = vsscanf(input, format, ap);
	va_end(ap);
	return count;
}

}
