/* oneshot.c: zlib's checksums against known values, the one-shot calls with destinations one
   byte too small, and corrupted and truncated input, which fail with an error and write nothing
   outside the destination. */
#define _LARGEFILE64_SOURCE 1
#include <zlib.h>
#include <string.h>
#include "check.h"

#define COUNT(a) (sizeof (a) / sizeof (a)[0])
#define GUARD 0xa5

/* The library is built with 32-bit offsets, and a client asking for large files sees the same. */
_Static_assert(sizeof(z_off_t) == 4 && sizeof(z_off64_t) == 4, "32-bit zlib offsets");

/* Exported with the 32-bit offsets; zlib.h declares them only where off64_t exists. */
uLong crc32_combine64(uLong crc1, uLong crc2, z_off64_t len2);
uLong adler32_combine64(uLong adler1, uLong adler2, z_off64_t len2);

static unsigned char text[6000], packed[7000], out[6100];

static void make_text(void)
{
	unsigned seed = 8;
	for (size_t i = 0; i < sizeof text; i++) {
		seed = seed * 1103515245 + 12345;
		/* Words from a small alphabet: compressible, but not trivially. */
		text[i] = (seed >> 16) % 9 == 0 ? ' ' : (unsigned char)('a' + (seed >> 20) % 6);
	}
}

static void test_checksums(void)
{
	static const struct { const char *s; unsigned long crc, adler; } rows[] = {
		{ "", 0, 1 },
		{ "a", 0xe8b7be43, 0x00620062 },
		{ "123456789", 0xcbf43926, 0x091e01de },
		{ "Wikipedia", 0xadaac02e, 0x11e60398 },
		{ "The quick brown fox jumps over the lazy dog", 0x414fa339, 0x5bdc0fda },
	};
	for (size_t i = 0; i < COUNT(rows); i++) {
		const Bytef *s = (const Bytef *)rows[i].s;
		uInt n = (uInt)strlen(rows[i].s);
		CHECK_INT(crc32(crc32(0, Z_NULL, 0), s, n), rows[i].crc);
		CHECK_INT(adler32(adler32(0, Z_NULL, 0), s, n), rows[i].adler);
		CHECK_INT(crc32_z(0, s, n), rows[i].crc);
		CHECK_INT(adler32_z(1, s, n), rows[i].adler);
	}
	CHECK_INT(get_crc_table()[1], 0x77073096);
	CHECK_INT(get_crc_table()[255], 0x2d02ef8d);

	/* A checksum of two parts combines from the parts' checksums and the second part's length;
	   4001 bytes take the long paths of both. */
	unsigned long crc_all = crc32(0, text, 5000), adler_all = adler32(1, text, 5000);
	unsigned long crc_a = crc32(0, text, 999), crc_b = crc32(0, text + 999, 4001);
	unsigned long adler_a = adler32(1, text, 999), adler_b = adler32(1, text + 999, 4001);
	CHECK_INT(crc32_combine(crc_a, crc_b, 4001), crc_all);
	CHECK_INT(crc32_combine64(crc_a, crc_b, 4001), crc_all);
	CHECK_INT(crc32_combine_op(crc_a, crc_b, crc32_combine_gen(4001)), crc_all);
	CHECK_INT(adler32_combine(adler_a, adler_b, 4001), adler_all);
	CHECK_INT(adler32_combine64(adler_a, adler_b, 4001), adler_all);
	/* Byte by byte gives what one call gives. */
	unsigned long crc = 0, adler = 1;
	for (size_t i = 0; i < 5000; i++) {
		crc = crc32(crc, text + i, 1);
		adler = adler32(adler, text + i, 1);
	}
	CHECK_INT(crc, crc_all);
	CHECK_INT(adler, adler_all);
}

static void test_version(void)
{
	CHECK_STR(zlibVersion(), ZLIB_VERSION);
	/* Bits 0-7: uInt, uLong, voidpf and z_off_t are all 32 bits in the library itself. */
	CHECK_INT(zlibCompileFlags() & 0xff, 0x55);
	CHECK_STR(zError(Z_DATA_ERROR), "data error");
	CHECK_STR(zError(Z_BUF_ERROR), "buffer error");
}

static int guard_intact(const unsigned char *p, size_t n)
{
	for (size_t i = 0; i < n; i++)
		if (p[i] != GUARD)
			return 0;
	return 1;
}

static void test_too_small(void)
{
	uLongf packed_len = sizeof packed;
	CHECK(compressBound(sizeof text) <= sizeof packed);
	CHECK_INT(compress2(packed, &packed_len, text, sizeof text, 9), Z_OK);
	CHECK(packed_len < sizeof text / 2);

	/* compress with room for all but the last byte: Z_BUF_ERROR, and not one byte beyond. */
	static unsigned char again[7000];
	memset(again, GUARD, sizeof again);
	uLongf len = packed_len - 1;
	CHECK_INT(compress2(again, &len, text, sizeof text, 9), Z_BUF_ERROR);
	CHECK(guard_intact(again + packed_len - 1, sizeof again - (packed_len - 1)));
	len = packed_len;
	CHECK_INT(compress2(again, &len, text, sizeof text, 9), Z_OK);
	CHECK_INT(len, packed_len);
	CHECK(memcmp(again, packed, packed_len) == 0);

	/* uncompress one byte short, then exactly right. */
	memset(out, GUARD, sizeof out);
	len = sizeof text - 1;
	CHECK_INT(uncompress(out, &len, packed, packed_len), Z_BUF_ERROR);
	CHECK(guard_intact(out + sizeof text - 1, sizeof out - (sizeof text - 1)));
	CHECK(memcmp(out, text, sizeof text - 1) == 0);
	len = sizeof text;
	uLong used = packed_len;
	CHECK_INT(uncompress2(out, &len, packed, &used), Z_OK);
	CHECK_INT(len, sizeof text);
	CHECK_INT(used, packed_len);
	CHECK(memcmp(out, text, sizeof text) == 0);

	/* An empty input round-trips too. */
	len = sizeof again;
	CHECK_INT(compress(again, &len, text, 0), Z_OK);
	uLongf none = 0;
	CHECK_INT(uncompress(out, &none, again, len), Z_OK);
	CHECK_INT(none, 0);
}

/* Flipping bits in any byte, or cutting the stream anywhere, is an error (or, where the bits
   were redundant, the same data); the output stays within its bounds. */
static void test_damaged(void)
{
	uLongf packed_len = sizeof packed;
	CHECK_INT(compress(packed, &packed_len, text, sizeof text), Z_OK);
	static unsigned char bad[7000];
	int wrong = 0, outside = 0;
	for (uLong at = 0; at < packed_len; at++)
		for (int pattern = 1; pattern < 256; pattern = pattern * 2 + 1) {
			memcpy(bad, packed, packed_len);
			bad[at] ^= (unsigned char)pattern;
			memset(out, GUARD, sizeof out);
			uLongf len = sizeof text;
			int ret = uncompress(out, &len, bad, packed_len);
			/* A few bits of a dynamic block's header are redundant (the code of a symbol
			   never used); a change there is still the same data, and the check sum says so. */
			if (ret == Z_OK)
				wrong += len != sizeof text || memcmp(out, text, sizeof text) != 0;
			else
				wrong += ret != Z_DATA_ERROR && ret != Z_BUF_ERROR;
			outside += !guard_intact(out + sizeof text, sizeof out - sizeof text);
		}
	CHECK_INT(wrong, 0);
	CHECK_INT(outside, 0);

	wrong = 0;
	for (uLong cut = 0; cut < packed_len; cut++) {
		uLongf len = sizeof text;
		int ret = uncompress(out, &len, packed, cut);
		wrong += ret != Z_DATA_ERROR && ret != Z_BUF_ERROR;
	}
	CHECK_INT(wrong, 0);

	/* Through the stream interface: a truncated stream with no more input is Z_BUF_ERROR, a
	   corrupted one Z_DATA_ERROR with a message. */
	z_stream s;
	memset(&s, 0, sizeof s);
	CHECK_INT(inflateInit(&s), Z_OK);
	s.next_in = packed;
	s.avail_in = (uInt)(packed_len / 2);
	s.next_out = out;
	s.avail_out = sizeof text;
	CHECK_INT(inflate(&s, Z_NO_FLUSH), Z_OK);
	CHECK_INT(inflate(&s, Z_FINISH), Z_BUF_ERROR);
	CHECK_INT(inflateReset(&s), Z_OK);
	memcpy(bad, packed, packed_len);
	bad[0] ^= 0x40;
	s.next_in = bad;
	s.avail_in = (uInt)packed_len;
	s.next_out = out;
	s.avail_out = sizeof text;
	CHECK_INT(inflate(&s, Z_FINISH), Z_DATA_ERROR);
	CHECK(s.msg != NULL);
	CHECK_STR(s.msg, "incorrect header check");
	CHECK_INT(inflateEnd(&s), Z_OK);
}

int main(void)
{
	make_text();
	test_checksums();
	test_version();
	test_too_small();
	test_damaged();
	return check_done();
}
