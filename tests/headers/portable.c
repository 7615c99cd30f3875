/* portable.c: the headers of portable programs (float.h, iso646.h, stdalign.h, stdnoreturn.h,
   sys/param.h, paths.h, endian.h) give what they promise, in C11 and in C++. */
#include <float.h>
#include <iso646.h>
#include <limits.h>
#include <stdalign.h>
#include <stdnoreturn.h>
#include <stdint.h>
#include <string.h>
#include <stdlib.h>
#include <endian.h>
#include <paths.h>
#include <sys/param.h>
#include "check.h"

#ifdef __cplusplus
/* C++'s static_assert takes a message, here the expression's own text. */
#define STATIC_ASSERT(e) static_assert(e, #e)
/* The C++ attribute and stdnoreturn.h's noreturn both declare that leave never returns. */
[[noreturn]] static void leave(int status)
#else
#define STATIC_ASSERT(e) _Static_assert(e, #e)
noreturn static void leave(int status)
#endif
{
	exit(status);
}

STATIC_ASSERT(FLT_RADIX == 2 && FLT_MANT_DIG == 24 && DBL_MANT_DIG == 53);
/* A 53-bit long double mantissa means long double has double's precision. */
STATIC_ASSERT(LDBL_MANT_DIG == 53 && FLT_DIG == 6 && DBL_DIG == 15);
STATIC_ASSERT(DBL_MAX_EXP == 1024 && DBL_MIN_EXP == -1021 && FLT_MAX_10_EXP == 38);
/* FLT_EVAL_METHOD 0 means each operation is evaluated in its own type, without wider
   intermediates. */
STATIC_ASSERT(FLT_EVAL_METHOD == 0 && DECIMAL_DIG >= 17 && DBL_DECIMAL_DIG == 17);
STATIC_ASSERT(__alignas_is_defined == 1 && __alignof_is_defined == 1);
STATIC_ASSERT(alignof(double) == 8 && alignof(long long) == 8);
STATIC_ASSERT(BYTE_ORDER == LITTLE_ENDIAN && __BYTE_ORDER == __LITTLE_ENDIAN && BIG_ENDIAN == 4321);
STATIC_ASSERT(htobe32(0x01020304) == 0x04030201 && htole32(0x01020304) == 0x01020304);
STATIC_ASSERT(MAXPATHLEN == PATH_MAX && NBBY == 8 && MAXHOSTNAMELEN >= 64);
/* howmany(10, 4) rounds 10 / 4 up to 3, and roundup(10, 4) gives 3 * 4 = 12. */
STATIC_ASSERT(MIN(3, -2) == -2 && MAX(3, -2) == 3 && howmany(10, 4) == 3 && roundup(10, 4) == 12);
/* 48 is 32 + 16, two bits set, so it is not a power of two. */
STATIC_ASSERT(powerof2(64) && not powerof2(48));
/* 1 | 2 = 3, 6 & 3 = 2, 5 ^ 1 = 4 and ~0 = -1, written in the iso646 spellings, which are keywords
   in C++. */
STATIC_ASSERT((1 bitor 2) == 3 and (6 bitand 3) == 2 and (5 xor 1) == 4 and compl 0 == -1);

alignas(32) static unsigned char aligned[3];

int main(void)
{
	CHECK((uintptr_t)aligned % 32 == 0);

	/* Epsilon is the gap above 1, the limits are the IEEE ones. */
	volatile double one = 1.0, eps = DBL_EPSILON;
	CHECK(one + eps != one);
	/* Half the epsilon lies midway to the next double, and round-to-even brings the sum back to 1. */
	CHECK(one + eps / 2 == one);
	volatile float onef = 1.0f, epsf = FLT_EPSILON;
	CHECK(onef + epsf != onef);
	CHECK(onef + epsf / 2 == onef);
	CHECK(FLT_MAX > 3.4e38f && DBL_MIN < 2.3e-308 && DBL_MIN > 2.2e-308);
	CHECK(DBL_TRUE_MIN > 0 && DBL_TRUE_MIN < DBL_MIN);

	/* The conversions store the bytes in the named order. */
	uint16_t v16 = htobe16(0x0102);
	uint32_t v32 = htobe32(0x01020304u);
	uint64_t v64 = htobe64(0x0102030405060708ull);
	const unsigned char *b16 = (const unsigned char *)&v16, *b32 = (const unsigned char *)&v32,
	                    *b64 = (const unsigned char *)&v64;
	CHECK(b16[0] == 1 && b16[1] == 2);
	CHECK(b32[0] == 1 && b32[3] == 4);
	CHECK(b64[0] == 1 && b64[7] == 8);
	CHECK(be16toh(v16) == 0x0102 && be32toh(v32) == 0x01020304u && be64toh(v64) == 0x0102030405060708ull);
	uint32_t l32 = htole32(0x01020304u);
	CHECK(((const unsigned char *)&l32)[0] == 4);
	CHECK(le16toh(htole16(0xabcd)) == 0xabcd && le64toh(htole64(7)) == 7);

	unsigned char bits[4] = {0, 0, 0, 0};
	/* Bit 9 is bit 9 % 8 = 1 of byte 9 / 8 = 1, so that byte becomes 2; bit 8 is bit 0 of the same
	   byte and stays clear. */
	setbit(bits, 9);
	CHECK(bits[1] == 2 && isset(bits, 9) && isclr(bits, 8));
	clrbit(bits, 9);
	CHECK(bits[1] == 0);

	CHECK(strcmp(_PATH_BSHELL, "/bin/sh") == 0 && strcmp(_PATH_DEVNULL, "/dev/null") == 0);
	CHECK(strcmp(_PATH_TMP, "/tmp/") == 0 && strcmp(_PATH_CONSOLE, "/dev/console") == 0);

	int x = 5;
	/* 5 & 4 = 4, then 4 | 1 = 5, then 5 ^ 2 = 7. */
	x and_eq 4;
	x or_eq 1;
	x xor_eq 2;
	CHECK(x == 7 and not (x not_eq 7));
	if (check_done())
		leave(1);
	return 0;
}
