// names.cpp: domain names in DNS messages: expanding compressed names into dotted text and
// compressing dotted text into messages.
#include <resolv.h>
#include <string.h>
#include <errno.h>

namespace {

typedef unsigned char byte;

// Bytes a dotted name shows with a backslash before them; bytes outside the printable range
// show as a backslash and three decimal digits.
bool needs_escape(byte c)
{
	return c == '.' || c == '\\' || c == '"' || c == '(' || c == ')' || c == ';' || c == '@' ||
	       c == '$';
}

// Writes the name at src as dotted text without a final dot (the root as the empty text) and
// returns how many bytes of the message the name takes where it starts, or -1. A pointer may
// lead anywhere earlier or later in the message, but the walk gives up once it has visited as
// many bytes as the message has, so a loop of pointers ends.
int expand(const byte *msg, const byte *end, const byte *src, char *dst, int size)
{
	const byte *p = src;
	int consumed = -1, out = 0, wire = 0;
	long budget = end - msg;
	if (!msg || src < msg || src >= end || size < 1)
		return -1;
	for (;;) {
		if (p >= end || --budget < 0)
			return -1;
		unsigned c = *p;
		if ((c & 0xc0) == 0xc0) {
			if (p + 1 >= end)
				return -1;
			unsigned offset = ((c & 0x3f) << 8) | p[1];
			if (consumed < 0)
				consumed = (int)(p + 2 - src);
			if (offset >= (unsigned long)(end - msg))
				return -1;
			p = msg + offset;
			continue;
		}
		if (c & 0xc0)
			return -1;
		if (c == 0) {
			if (consumed < 0)
				consumed = (int)(p + 1 - src);
			break;
		}
		if (p + 1 + c > end || (wire += c + 1) > NS_MAXCDNAME - 1)
			return -1;
		if (out) {
			if (out + 1 >= size)
				return -1;
			dst[out++] = '.';
		}
		for (unsigned i = 1; i <= c; i++) {
			byte b = p[i];
			int need = b <= 0x20 || b >= 0x7f ? 4 : needs_escape(b) ? 2 : 1;
			if (out + need >= size)
				return -1;
			if (need == 4) {
				dst[out++] = '\\';
				dst[out++] = (char)('0' + b / 100);
				dst[out++] = (char)('0' + b / 10 % 10);
				dst[out++] = (char)('0' + b % 10);
			} else {
				if (need == 2)
					dst[out++] = '\\';
				dst[out++] = (char)b;
			}
		}
		p += 1 + c;
	}
	dst[out] = 0;
	return consumed;
}

// Turns dotted text into the uncompressed wire form (labels, then a zero byte) and notes where
// each label starts. Returns the length, or -1 for a label over 63 bytes, an empty label
// inside the name, or a name over 255 bytes.
int encode(const char *text, byte *wire, int *starts, int *labels)
{
	int n = 0, count = 0;
	const char *p = text;
	if (p[0] == '.' && p[1] == 0)
		p++;
	while (*p) {
		int start = n++;
		if (n >= NS_MAXCDNAME)
			return -1;
		while (*p && *p != '.') {
			unsigned c = (byte)*p++;
			if (c == '\\' && *p) {
				c = (byte)*p++;
				if (c >= '0' && c <= '9' && p[0] >= '0' && p[0] <= '9' && p[1] >= '0' && p[1] <= '9') {
					c = (c - '0') * 100 + (p[0] - '0') * 10 + (p[1] - '0');
					p += 2;
					if (c > 255)
						return -1;
				}
			}
			if (n >= NS_MAXCDNAME)
				return -1;
			wire[n++] = (byte)c;
		}
		int length = n - start - 1;
		if (length == 0 || length > NS_MAXLABEL)
			return -1;
		wire[start] = (byte)length;
		starts[count++] = start;
		// A final dot ends the name; a dot followed by another is an empty label.
		if (*p == '.' && !*++p)
			break;
	}
	wire[n++] = 0;
	*labels = count;
	return n;
}

unsigned char lower(unsigned char c)
{
	return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// Whether the uncompressed name at wire equals the (possibly compressed) name at p of the
// message that starts at msg, ignoring case.
bool same_name(const byte *wire, const byte *msg, const byte *p, const byte *end)
{
	int steps = 0;
	for (;;) {
		if (p >= end || ++steps > 255)
			return false;
		if ((*p & 0xc0) == 0xc0) {
			if (p + 1 >= end)
				return false;
			p = msg + (((*p & 0x3f) << 8) | p[1]);
			continue;
		}
		if (*p != *wire || p + 1 + *p > end)
			return false;
		if (*p == 0)
			return true;
		for (int i = 1; i <= *p; i++)
			if (lower(p[i]) != lower(wire[i]))
				return false;
		wire += 1 + *p;
		p += 1 + *p;
	}
}

} // namespace

extern "C" {

int dn_expand(const unsigned char *msg, const unsigned char *end, const unsigned char *src,
              char *dst, int size)
{
	return expand(msg, end, src, dst, size);
}

int ns_name_uncompress(const unsigned char *msg, const unsigned char *end,
                       const unsigned char *src, char *dst, size_t size)
{
	int n = expand(msg, end, src, dst, size > 0x7fffffff ? 0x7fffffff : (int)size);
	if (n >= 0 && dst[0] == 0) {
		if (size < 2)
			return -1;
		strcpy(dst, ".");
	}
	if (n < 0)
		errno = EMSGSIZE;
	return n;
}

int dn_skipname(const unsigned char *src, const unsigned char *end)
{
	const unsigned char *p = src;
	while (p < end) {
		unsigned c = *p;
		if (c == 0)
			return (int)(p + 1 - src);
		if ((c & 0xc0) == 0xc0)
			return p + 2 <= end ? (int)(p + 2 - src) : -1;
		if (c & 0xc0)
			return -1;
		p += 1 + c;
	}
	return -1;
}

// names[0] is the start of the message; names after it point at names already in it, up to a
// null pointer or last. Each suffix of the new name is looked for among them, longest first;
// the labels before a match are written out and the rest becomes a pointer.
int dn_comp(const char *text, unsigned char *dst, int size, unsigned char **names,
            unsigned char **last)
{
	byte wire[NS_MAXCDNAME + 1];
	int starts[NS_MAXCDNAME / 2], labels;
	int length = encode(text, wire, starts, &labels);
	if (length < 0) {
		errno = EMSGSIZE;
		return -1;
	}
	const byte *msg = names ? names[0] : nullptr;
	int match = -1, target = 0;
	for (int i = 0; msg && i < labels && match < 0; i++)
		for (unsigned char **n = names + 1; n < last && *n; n++)
			if (same_name(wire + starts[i], msg, *n, dst)) {
				match = i;
				target = (int)(*n - msg);
				break;
			}
	int out = match < 0 ? length : starts[match] + 2;
	if (out > size) {
		errno = EMSGSIZE;
		return -1;
	}
	memcpy(dst, wire, match < 0 ? length : starts[match]);
	if (match >= 0) {
		dst[out - 2] = (byte)(0xc0 | target >> 8);
		dst[out - 1] = (byte)target;
	}
	// Note the labels written here for later names; only offsets a pointer can reach.
	if (msg) {
		unsigned char **free_slot = names + 1;
		while (free_slot < last && *free_slot)
			free_slot++;
		for (int i = 0; i < (match < 0 ? labels : match) && free_slot < last; i++) {
			if (dst + starts[i] - msg >= 0x4000)
				break;
			*free_slot++ = dst + starts[i];
			if (free_slot < last)
				*free_slot = nullptr;
		}
	}
	return out;
}

}
