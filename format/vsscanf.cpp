// vsscanf.cpp: the formatted-input engine, over a string (vsscanf, sscanf) or a stream (the
// scanf family of stdio/scanf.cpp).
#include <stdio.h>
#include <stdarg.h>
#include <stdint.h>
#include <inttypes.h>
#include <limits.h>

#include "ctype/char_class.h"
#include "format/scan.h"
#include "internal/platform.h"
#include "stdio/stream.h"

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
scan_status mismatch(int input)
{
	return input >= 0 ? SS_MATCH_FAILED : SS_INPUT_ENDED;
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

// The end of the input (-1) never belongs to a set, negated or not.
bool scanset_takes(const scan_set &set, int byte)
{
	if (byte < 0)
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

bool is_space(int c)
{
	return c >= 0 && (ember::char_class(static_cast<unsigned char>(c)) & ember::CT_SPACE);
}

// Where the bytes come from: a string up to its terminator, or a stream. A byte is looked at
// (peek, -1 at the end) before it is taken (advance); a stream's byte looked at stays in its
// buffer, so bytes the scan does not take stay in the stream for the next read.
// Once a stream has ended it is not read again in the same call: a terminal would wait for
// another end-of-file.
struct scan_source {
	const unsigned char *text;
	FILE *stream;
	size_t taken;
	bool ended;

	int peek()
	{
		if (!stream)
			return *text ? *text : -1;
		if (stream->unread_count)
			return *stream->read_pos;
		if (ended)
			return -1;
		int c = ember::stream_get_byte_slow(stream);
		if (c < 0) {
			ended = true;
		} else {
			unsigned char byte = static_cast<unsigned char>(c);
			ember::stream_give_back(stream, &byte, 1);
		}
		return c;
	}

	// Only after a peek that found a byte.
	void advance()
	{
		if (stream) {
			stream->read_pos++;
			stream->unread_count--;
		} else {
			text++;
		}
		taken++;
	}
};

void skip_space(scan_source &in)
{
	while (is_space(in.peek()))
		in.advance();
}

// A stream's candidate text for an integer: the sign, prefix and digits that the conversion
// could take, at most max bytes. The bytes the conversion then leaves go back to the stream.
size_t take_number(scan_source &in, char *out, size_t max, int base)
{
	size_t n = 0;
	int c = in.peek();
	auto take = [&] {
		out[n++] = static_cast<char>(c);
		in.advance();
		c = in.peek();
	};
	if (n < max && (c == '-' || c == '+'))
		take();
	if ((base == 0 || base == 16) && n < max && c == '0') {
		take();
		if (n < max && (c | 0x20) == 'x') {
			take();
			base = 16;
		} else if (base == 0) {
			base = 8;
		}
	}
	if (base == 0)
		base = 10;
	while (n < max && c >= 0 && ember::digit_value(static_cast<unsigned char>(c)) < static_cast<unsigned>(base))
		take();
	return n;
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

int ember::scan(FILE *stream, const char *input, const char *format, va_list ap)
{
	scan_source in{reinterpret_cast<const unsigned char *>(input), stream, 0, false};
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
				skip_space(in);
			} else if (in.peek() == c) {
				in.advance();
			} else {
				status = mismatch(in.peek());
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
			skip_space(in);
			if (in.peek() < 0) {
				status = SS_INPUT_ENDED;
				break;
			}
			size_t limit = width < 0 ? SIZE_MAX : static_cast<size_t>(width);
			const char *text = reinterpret_cast<const char *>(in.text);
			char number[80];
			if (stream) {
				text = number;
				limit = take_number(in, number, limit < sizeof number ? limit : sizeof number, integer_base(c));
			}
			char *end;
			uintmax_t value = strtoumax_len(text, &end, integer_base(c), limit);
			// A sign alone, or nothing, is no number; its bytes are not taken.
			size_t used = static_cast<size_t>(end - text);
			if (used <= (limit && (*text == '-' || *text == '+') ? 1u : 0u))
				used = 0;
			if (stream) {
				ember::stream_give_back(stream, text + used, limit - used);
				in.taken -= limit - used;
			} else {
				in.text += used;
				in.taken += used;
			}
			if (!used) {
				status = SS_MATCH_FAILED;
				break;
			}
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
			for (int b; n && (b = in.peek()) >= 0; n--, in.advance())
				if (out)
					*out++ = static_cast<char>(b);
			// Even a width of 0 meets the end that a string or set already reached.
			if (n || status == SS_AT_END)
				status = SS_INPUT_ENDED;
			else if (!suppress)
				count++;
			break;
		}

		case 's': {
			char *out = suppress ? nullptr : va_arg(ap, char *);
			skip_space(in);
			size_t from = in.taken;
			int b;
			for (int n = width; n && (b = in.peek()) >= 0 && !is_space(b); n--, in.advance())
				if (out)
					*out++ = static_cast<char>(b);
			if (out && in.taken != from) {
				*out = 0;
				count++;
			}
			if (in.peek() < 0)
				status = in.taken == from ? SS_INPUT_ENDED : SS_AT_END;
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
				store_integer(va_arg(ap, void *), size_class, in.taken);
			break;

		case '%':
			skip_space(in);
			if (in.peek() == '%')
				in.advance();
			else
				status = mismatch(in.peek());
			break;

		default:
			status = match_failure(status);
			break;
		}
		continue;

	match_set: {
		state = FS_LITERAL;
		size_t from = in.taken;
		char *out = destination;
		int b;
		for (int n = width; n && scanset_takes(set, b = in.peek()); n--, in.advance())
			if (out)
				*out++ = static_cast<char>(b);
		if (in.taken == from) {
			status = in.peek() >= 0 ? SS_MATCH_FAILED : SS_INPUT_ENDED;
			continue;
		}
		if (out) {
			*out = 0;
			count++;
		}
		if (in.peek() < 0)
			status = SS_AT_END;
	}
	}

	// A conversion the format leaves unfinished after the input's end has met that end.
	if (status == SS_AT_END && state != FS_LITERAL)
		status = SS_INPUT_ENDED;
	return status == SS_INPUT_ENDED && count == 0 ? -1 : count;
}

extern "C" {

int vsscanf(const char *input, const char *format, va_list ap)
{
	return ember::scan(nullptr, input, format, ap);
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
