/* iconv.c: conversions between the encodings, as table rows of input and expected output;
   byte-order marks; the stops at a full output, an invalid or incomplete sequence and a
   character the target lacks, each leaving the pointers after the last whole character. */
#include <iconv.h>
#include <errno.h>
#include <string.h>
#include "check.h"

/* "$", the euro sign and U+10437, the example of a character outside the 16-bit plane. */
#define UTF8_TEXT "\x24\xe2\x82\xac\xf0\x90\x90\xb7"

static const struct row {
	const char *to, *from, *in;
	size_t in_len;
	const char *out;
	size_t out_len;
} rows[] = {
	{ "UTF-8", "utf8", UTF8_TEXT, 8, UTF8_TEXT, 8 },
	{ "UTF-16BE", "UTF-8", UTF8_TEXT, 8, "\x00\x24\x20\xac\xd8\x01\xdc\x37", 8 },
	{ "utf_16le", "UTF-8", UTF8_TEXT, 8, "\x24\x00\xac\x20\x01\xd8\x37\xdc", 8 },
	{ "UTF-32BE", "UTF-8", UTF8_TEXT, 8, "\0\0\0\x24\0\0\x20\xac\0\x01\x04\x37", 12 },
	{ "UTF-32LE", "UTF-8", UTF8_TEXT, 8, "\x24\0\0\0\xac\x20\0\0\x37\x04\x01\0", 12 },
	{ "UTF-8", "UTF-16LE", "\x24\x00\xac\x20\x01\xd8\x37\xdc", 8, UTF8_TEXT, 8 },
	{ "UTF-8", "UTF-32BE", "\0\0\0\x24\0\0\x20\xac\0\x01\x04\x37", 12, UTF8_TEXT, 8 },
	{ "UTF-8", "ISO-8859-1", "a\xe9\xff", 3, "a\xc3\xa9\xc3\xbf", 5 },
	{ "LATIN1", "UTF-8", "a\xc3\xa9\xc3\xbf", 5, "a\xe9\xff", 3 },
	{ "UTF-8//TRANSLIT", "ASCII", "plain", 5, "plain", 5 },
	/* Without an order given, a mark says it, and big-endian is the rule without one. */
	{ "UTF-8", "UTF-16", "\xff\xfe\x41\x00", 4, "A", 1 },
	{ "UTF-8", "UTF-16", "\xfe\xff\x00\x41", 4, "A", 1 },
	{ "UTF-8", "UTF-16", "\x00\x41", 2, "A", 1 },
	{ "UTF-16", "UTF-8", "A", 1, "\xfe\xff\x00\x41", 4 },
	{ "UCS-2LE", "UTF-8", "\xe2\x82\xac", 3, "\xac\x20", 2 },
};

static void stop(const char *to, const char *from, const char *in, size_t in_len, size_t room,
                 int error, size_t consumed, size_t produced)
{
	iconv_t cd = iconv_open(to, from);
	char out[16], *ip = (char *)in, *op = out;
	size_t il = in_len, ol = room;
	errno = 0;
	CHECK_INT(iconv(cd, &ip, &il, &op, &ol), (size_t)-1);
	CHECK_INT(errno, error);
	CHECK_INT(ip - in, consumed);
	CHECK_INT(il, in_len - consumed);
	CHECK_INT(op - out, produced);
	CHECK_INT(ol, room - produced);
	iconv_close(cd);
}

int main(void)
{
	for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++) {
		const struct row *r = &rows[i];
		iconv_t cd = iconv_open(r->to, r->from);
		if (!CHECK(cd != (iconv_t)-1))
			continue;
		char out[32], *ip = (char *)r->in, *op = out;
		size_t il = r->in_len, ol = sizeof out;
		CHECK_INT(iconv(cd, &ip, &il, &op, &ol), 0);
		CHECK_INT(il, 0);
		CHECK_INT(op - out, r->out_len);
		CHECK(memcmp(out, r->out, r->out_len) == 0);
		CHECK_INT(iconv_close(cd), 0);
	}

	errno = 0;
	CHECK(iconv_open("UTF-8", "EBCDIC") == (iconv_t)-1);
	CHECK_INT(errno, EINVAL);

	/* Room for the dollar and the euro, not for the four bytes after them. */
	stop("UTF-8", "UTF-8", UTF8_TEXT, 8, 6, E2BIG, 4, 4);
	/* A continuation byte where a character should begin; an encoded surrogate; overlong. */
	stop("UTF-16BE", "UTF-8", "a\x80", 2, 16, EILSEQ, 1, 2);
	stop("UTF-16BE", "UTF-8", "a\xed\xa0\x80", 4, 16, EILSEQ, 1, 2);
	stop("UTF-16BE", "UTF-8", "\xc0\xaf", 2, 16, EILSEQ, 0, 0);
	/* The input ends inside a character. */
	stop("UTF-16BE", "UTF-8", "a\xe2\x82", 3, 16, EINVAL, 1, 2);
	stop("UTF-8", "UTF-16BE", "\x00\x61\xd8\x01", 4, 16, EINVAL, 2, 1);
	/* The target has no such character. */
	stop("ISO-8859-1", "UTF-8", "a\xe2\x82\xac", 4, 16, EILSEQ, 1, 1);
	stop("ASCII", "ISO-8859-1", "a\xe9", 2, 16, EILSEQ, 1, 1);

	/* A reset looks for a new byte-order mark. */
	iconv_t cd = iconv_open("UTF-8", "UTF-16");
	char out[8], *ip = "\xff\xfe\x41\x00", *op = out;
	size_t il = 4, ol = sizeof out;
	CHECK_INT(iconv(cd, &ip, &il, &op, &ol), 0);
	CHECK_INT(iconv(cd, 0, 0, 0, 0), 0);
	ip = "\x00\x42";
	il = 2;
	CHECK_INT(iconv(cd, &ip, &il, &op, &ol), 0);
	CHECK(op - out == 2 && memcmp(out, "AB", 2) == 0);
	iconv_close(cd);
	return check_done();
}
