// iconv.cpp: conversion between the Unicode encodings and the one- and two-byte sets, one
// character at a time through its code point.
#include <iconv.h>
#include <errno.h>
#include <stdlib.h>
#include <stdint.h>

namespace {

enum coding : uint8_t {
	ENC_UTF8, ENC_LATIN1, ENC_ASCII,
	ENC_UTF16, ENC_UTF16BE, ENC_UTF16LE, ENC_UTF32, ENC_UTF32BE, ENC_UTF32LE,
	ENC_UCS2BE, ENC_UCS2LE,
};

struct coding_name {
	const char *name;
	coding code;
};

// Spelled without case, '-' or '_', as names are compared.
constexpr coding_name coding_names[] = {
	{ "utf8", ENC_UTF8 }, { "iso88591", ENC_LATIN1 }, { "latin1", ENC_LATIN1 },
	{ "l1", ENC_LATIN1 }, { "ascii", ENC_ASCII }, { "usascii", ENC_ASCII },
	{ "ansix3.41968", ENC_ASCII }, { "utf16", ENC_UTF16 }, { "utf16be", ENC_UTF16BE },
	{ "utf16le", ENC_UTF16LE }, { "utf32", ENC_UTF32 }, { "ucs4", ENC_UTF32BE },
	{ "utf32be", ENC_UTF32BE }, { "ucs4be", ENC_UTF32BE }, { "utf32le", ENC_UTF32LE },
	{ "ucs4le", ENC_UTF32LE }, { "wchart", ENC_UTF32LE }, { "ucs2", ENC_UCS2BE },
	{ "ucs2be", ENC_UCS2BE }, { "ucs2le", ENC_UCS2LE },
};

// The state of one conversion: for UTF-16 and UTF-32 without a stated order, the order read
// from the input's byte-order mark (big-endian when there is none), and whether the output's
// mark has been written.
struct converter {
	coding from, to;
	bool little_in, mark_seen, mark_written;
};

int lower(int c)
{
	return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// Letters are folded to lower case, '-' and '_' are skipped, and reading stops at "//", so
// "UTF-8//IGNORE" looks up "utf8"; a name whose kept bytes reach 24 fails before lookup.
bool find_coding(const char *name, coding *code)
{
	char key[24];
	size_t n = 0;
	for (const char *p = name; *p && !(p[0] == '/' && p[1] == '/'); p++) {
		if (*p == '-' || *p == '_')
			continue;
		if (n + 1 == sizeof key)
			return false;
		key[n++] = static_cast<char>(lower(static_cast<unsigned char>(*p)));
	}
	key[n] = 0;
	for (const coding_name &c : coding_names) {
		size_t i = 0;
		while (c.name[i] && c.name[i] == key[i])
			i++;
		if (!c.name[i] && !key[i]) {
			*code = c.code;
			return true;
		}
	}
	return false;
}

// Both lie above the highest code point 0x10ffff, so decode can report either through *c without a
// separate status.
constexpr uint32_t invalid = 0xffffffff, incomplete = 0xfffffffe;

uint32_t get16(const unsigned char *p, bool little)
{
	return little ? p[0] | p[1] << 8 : p[0] << 8 | p[1];
}

uint32_t get32(const unsigned char *p, bool little)
{
	return little ? p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24
	              : static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// Decodes one character from n bytes at p into *c; returns the bytes it took, or 0 with *c
// invalid or incomplete.
size_t decode(converter &cv, const unsigned char *p, size_t n, uint32_t *c)
{
	*c = incomplete;
	switch (cv.from) {
	case ENC_LATIN1:
		*c = p[0];
		return 1;
	case ENC_ASCII:
		*c = p[0] < 0x80 ? p[0] : invalid;
		return *c == invalid ? 0 : 1;
	case ENC_UTF8: {
		unsigned b = p[0];
		if (b < 0x80) {
			*c = b;
			return 1;
		}
		// The lead byte gives the length: 0xf0 to 0xf4 four bytes, 0xe0 to 0xef three, 0xc2 to
		// 0xdf two; a continuation byte (0x80 to 0xbf) as lead gives 0 and is invalid, and 0xc0
		// and 0xc1 could only start overlong forms.
		size_t len = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 0;
		if (!len || b > 0xf4 || b == 0xc0 || b == 0xc1) {
			*c = invalid;
			return 0;
		}
		// 0x7f >> len keeps the lead byte's payload bits: 0x1f for two bytes, 0x0f for three, 0x07
		// for four.
		uint32_t v = b & (0x7f >> len);
		for (size_t i = 1; i < len; i++) {
			// Running out of input mid-sequence leaves *c incomplete, which iconv turns into
			// EINVAL rather than EILSEQ.
			if (i == n)
				return 0;
			if ((p[i] & 0xc0) != 0x80) {
				*c = invalid;
				return 0;
			}
			v = v << 6 | (p[i] & 0x3f);
		}
		// Rejects overlong forms and surrogates: E0 80 80 decodes to 0, below least[3] = 0x800, so
		// it is invalid.
		static constexpr uint32_t least[] = { 0, 0, 0x80, 0x800, 0x10000 };
		if (v < least[len] || v > 0x10ffff || (v >= 0xd800 && v < 0xe000)) {
			*c = invalid;
			return 0;
		}
		*c = v;
		return len;
	}
	case ENC_UTF16: case ENC_UTF16BE: case ENC_UTF16LE: case ENC_UCS2BE: case ENC_UCS2LE: {
		if (n < 2)
			return 0;
		bool little = cv.from == ENC_UTF16 ? cv.little_in :
		              cv.from == ENC_UTF16LE || cv.from == ENC_UCS2LE;
		uint32_t u = get16(p, little);
		if (u < 0xd800 || u >= 0xe000) {
			*c = u;
			return 2;
		}
		// A low surrogate first, or any surrogate in UCS-2, cannot start a character.
		if (u >= 0xdc00 || cv.from == ENC_UCS2BE || cv.from == ENC_UCS2LE) {
			*c = invalid;
			return 0;
		}
		if (n < 4)
			return 0;
		uint32_t low = get16(p + 2, little);
		if (low < 0xdc00 || low >= 0xe000) {
			*c = invalid;
			return 0;
		}
		*c = 0x10000 + ((u - 0xd800) << 10) + (low - 0xdc00);
		return 4;
	}
	default: {
		if (n < 4)
			return 0;
		bool little = cv.from == ENC_UTF32 ? cv.little_in : cv.from == ENC_UTF32LE;
		uint32_t u = get32(p, little);
		*c = u > 0x10ffff || (u >= 0xd800 && u < 0xe000) ? invalid : u;
		return *c == invalid ? 0 : 4;
	}
	}
}

void put16(unsigned char *p, uint32_t v, bool little)
{
	p[little ? 0 : 1] = static_cast<unsigned char>(v);
	p[little ? 1 : 0] = static_cast<unsigned char>(v >> 8);
}

void put32(unsigned char *p, uint32_t v, bool little)
{
	for (int i = 0; i < 4; i++)
		p[little ? i : 3 - i] = static_cast<unsigned char>(v >> 8 * i);
}

// Encodes c into at most 4 bytes at p; returns the length, or 0 when the set lacks c.
size_t encode(coding to, uint32_t c, unsigned char *p)
{
	switch (to) {
	case ENC_LATIN1:
	case ENC_ASCII:
		if (c >= (to == ENC_ASCII ? 0x80u : 0x100u))
			return 0;
		p[0] = static_cast<unsigned char>(c);
		return 1;
	case ENC_UTF8:
		if (c < 0x80) {
			p[0] = static_cast<unsigned char>(c);
			return 1;
		} else {
			// Continuation bytes are filled from the end, six bits each, and the bits left go into
			// the lead byte: 0xe9 gives a9, then 0xe9 >> 6 = 3 joins 0xc0 to make c3.
			size_t len = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
			static constexpr unsigned char lead[] = { 0, 0, 0xc0, 0xe0, 0xf0 };
			for (size_t i = len - 1; i > 0; i--, c >>= 6)
				p[i] = static_cast<unsigned char>(0x80 | (c & 0x3f));
			p[0] = static_cast<unsigned char>(lead[len] | c);
			return len;
		}
	// Plain UTF-16 output is big-endian, with a mark written ahead of the first character.
	case ENC_UTF16: case ENC_UTF16BE: case ENC_UTF16LE: case ENC_UCS2BE: case ENC_UCS2LE: {
		bool little = to == ENC_UTF16LE || to == ENC_UCS2LE;
		if (c < 0x10000) {
			put16(p, c, little);
			return 2;
		}
		if (to == ENC_UCS2BE || to == ENC_UCS2LE)
			return 0;
		// The inverse of decode: 0x1f600 - 0x10000 = 0xf600 gives 0xd83d and 0xde00.
		c -= 0x10000;
		put16(p, 0xd800 + (c >> 10), little);
		put16(p + 2, 0xdc00 + (c & 0x3ff), little);
		return 4;
	}
	// UTF-32 and UCS-4 output; plain UTF-32 is written big-endian.
	default:
		put32(p, c, to == ENC_UTF32LE);
		return 4;
	}
}

} // namespace

extern "C" {

iconv_t iconv_open(const char *to, const char *from)
{
	coding t, f;
	if (!find_coding(to, &t) || !find_coding(from, &f)) {
		errno = EINVAL;
		return reinterpret_cast<iconv_t>(-1);
	}
	converter *cv = static_cast<converter *>(malloc(sizeof(converter)));
	if (!cv)
		return reinterpret_cast<iconv_t>(-1);
	*cv = { f, t, false, false, false };
	return cv;
}

int iconv_close(iconv_t cd)
{
	free(cd);
	return 0;
}

size_t iconv(iconv_t cd, char **in, size_t *in_left, char **out, size_t *out_left)
{
	converter &cv = *static_cast<converter *>(cd);
	// A null input resets the converter, so the next call reads a fresh input mark and writes a
	// fresh output mark; nothing is written now.
	if (!in || !*in) {
		cv.mark_seen = cv.mark_written = cv.little_in = false;
		return 0;
	}
	const unsigned char *p = reinterpret_cast<const unsigned char *>(*in);
	size_t n = *in_left;
	int error = 0;

	// A leading byte-order mark says the order and is not a character.
	if (!cv.mark_seen && (cv.from == ENC_UTF16 || cv.from == ENC_UTF32)) {
		size_t width = cv.from == ENC_UTF16 ? 2 : 4;
		// Fewer bytes than one unit cannot show whether a mark is there; nothing is taken and
		// mark_seen stays false, so the next call tries again.
		if (n < width) {
			errno = EINVAL;
			return static_cast<size_t>(-1);
		}
		cv.mark_seen = true;
		uint32_t be = width == 2 ? get16(p, false) : get32(p, false);
		uint32_t le = width == 2 ? get16(p, true) : get32(p, true);
		// Without a mark, little_in keeps the false set at open or reset, so the input is read
		// big-endian and its first unit is an ordinary character.
		if (be == 0xfeff || le == 0xfeff) {
			cv.little_in = le == 0xfeff;
			p += width;
			n -= width;
		}
	}
	while (n) {
		uint32_t c;
		size_t used = decode(cv, p, n, &c);
		if (!used) {
			error = c == invalid ? EILSEQ : EINVAL;
			break;
		}
		unsigned char buffer[8];
		size_t len = 0;
		// The mark shares the buffer with the first character, so E2BIG writes neither and the
		// mark is still owed on the next call.
		if (!cv.mark_written && (cv.to == ENC_UTF16 || cv.to == ENC_UTF32))
			len = encode(cv.to, 0xfeff, buffer);
		size_t more = encode(cv.to, c, buffer + len);
		if (!more) {
			error = EILSEQ;
			break;
		}
		len += more;
		// On E2BIG, *in stays at the character not yet written, so the caller can resume after
		// making room.
		if (len > *out_left) {
			error = E2BIG;
			break;
		}
		for (size_t i = 0; i < len; i++)
			(*out)[i] = static_cast<char>(buffer[i]);
		*out += len;
		*out_left -= len;
		if (cv.to == ENC_UTF16 || cv.to == ENC_UTF32)
			cv.mark_written = true;
		p += used;
		n -= used;
	}
	*in = reinterpret_cast<char *>(const_cast<unsigned char *>(p));
	*in_left = n;
	// Each error stops the loop with *in and *in_left at the character that failed; a full run
	// returns 0, since no conversion here is ever approximate.
	if (error) {
		errno = error;
		return static_cast<size_t>(-1);
	}
	return 0;
}

}
