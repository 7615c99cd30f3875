/* classes.cpp: every class test and case conversion over all byte values and EOF, checked
   against the locale's table of ranges, and case-blind comparison agreeing with toupper;
   built as C++ so the headers are proven there too. */
#include <ctype.h>
#include <stdio.h>
#include <strings.h>
#include "check.h"

/* Hides a value or a function from the compiler, which would otherwise expand isdigit and
   isascii itself and fold tolower and toupper of a known value as if no byte above 127 had
   a case; the calls must reach the library. */
template <class T> static T hide(T v)
{
	__asm__("" : "+r"(v));
	return v;
}

enum { UP = 0x01, LO = 0x02, DI = 0x04, XD = 0x08, SP = 0x10, PR = 0x20, PU = 0x40, CN = 0x80 };

struct range { int first, last, bits; };

static const range ranges[] = {
	{ 0x00, 0x07, CN },      { 0x08, 0x0D, CN | SP },      { 0x0E, 0x1F, CN },
	{ 0x20, 0x20, SP | PR }, { 0x21, 0x2F, PR | PU },      { 0x30, 0x39, DI | XD | PR },
	{ 0x3A, 0x40, PR | PU }, { 0x41, 0x46, UP | XD | PR }, { 0x47, 0x5A, UP | PR },
	{ 0x5B, 0x60, PR | PU }, { 0x61, 0x66, LO | XD | PR }, { 0x67, 0x7A, LO | PR },
	{ 0x7B, 0x7E, PR | PU }, { 0x7F, 0x9F, CN },           { 0xA0, 0xA0, SP | PR },
	{ 0xA1, 0xBF, PR | PU }, { 0xC0, 0xD6, UP | PR },      { 0xD7, 0xD7, PR | PU },
	{ 0xD8, 0xDE, UP | PR }, { 0xDF, 0xF6, LO | PR },      { 0xF7, 0xF7, PR | PU },
	{ 0xF8, 0xFF, LO | PR },
};

static int expected_bits(int c)
{
	for (const range &r : ranges)
		if (r.first <= c && c <= r.last)
			return r.bits;
	return 0;
}

struct masked_test { int (*test)(int); int mask; const char *name; };

static const masked_test masked[] = {
	{ isalnum, UP | LO | DI, "isalnum" },
	{ isalpha, UP | LO, "isalpha" },
	{ iscntrl, CN, "iscntrl" },
	{ isgraph, UP | LO | DI | PU, "isgraph" },
	{ islower, LO, "islower" },
	{ isprint, PR, "isprint" },
	{ ispunct, PU, "ispunct" },
	{ isspace, SP, "isspace" },
	{ isupper, UP, "isupper" },
	{ isxdigit, XD, "isxdigit" },
};

static void check_byte(int c)
{
	int bits = expected_bits(c);
	for (const masked_test &t : masked) {
		if (!check_report(hide(t.test)(c) == (bits & t.mask), __FILE__, __LINE__, t.name)) {
			check_put("    for the value ");
			check_put_num(c);
			check_put("\n");
		}
	}
	CHECK_INT(hide(isascii)(c), c >= 0 && c <= 127);
	CHECK_INT(hide(isblank)(c), c == 9 || c == 32);
	CHECK_INT(hide(isdigit)(c), c >= '0' && c <= '9');
	CHECK_INT(hide(tolower)(c), bits & UP ? c | 0x20 : c);
	/* 0xDF and 0xFF have no upper-case partner here. */
	CHECK_INT(hide(toupper)(c), bits & LO && c != 0xDF && c != 0xFF ? c & ~0x20 : c);

	/* strcasecmp folds exactly as toupper does. */
	if (c) {
		char one[2] = { (char)c, 0 }, upper[2] = { (char)toupper(c), 0 };
		CHECK_INT(strcasecmp(hide(one), hide(upper)), 0);
		CHECK_INT(strcasecmp(hide(one), "\x80"), toupper(c) - 0x80);
	}
}

int main()
{
	for (int c = 0; c < 256; c++)
		check_byte(c);

	for (const masked_test &t : masked)
		CHECK(hide(t.test)(EOF) == 0);
	CHECK(!hide(isascii)(EOF) && !hide(isblank)(EOF) && !hide(isdigit)(EOF));
	CHECK_INT(tolower(hide(EOF)), EOF);
	CHECK_INT(toupper(hide(EOF)), EOF);

	/* The results are the masked entry, not a plain 1. */
	CHECK_INT(isalnum('a'), 2);
	CHECK_INT(isalnum('0'), 4);

	CHECK(isspace(8) && !isblank(8));
	CHECK(isspace(0xA0) && isprint(0xA0) && !isgraph(0xA0));
	CHECK(!isspace(0x85));
	CHECK(isalpha(0xC0) && !isalpha(0xD7) && ispunct(0xD7));
	CHECK_INT(tolower(hide(0xC0)), 0xE0);
	CHECK_INT(toupper(hide(0xE0)), 0xC0);
	CHECK_INT(tolower(hide(0xDE)), 0xFE);
	CHECK_INT(toupper(hide(0xFE)), 0xDE);
	CHECK_INT(tolower(hide(0xD7)), 0xD7);
	CHECK_INT(toupper(hide(0xF7)), 0xF7);
	CHECK_INT(tolower(hide('Z')), 'z');
	CHECK_INT(toupper(hide('a')), 'A');
	/* Sharp s and y with diaeresis are lower-case letters without a partner: toupper keeps
	   them rather than turning them into the sign 0xBF or into each other. */
	CHECK(islower(0xDF) && islower(0xFF));
	CHECK_INT(tolower(hide(0xDF)), 0xDF);
	CHECK_INT(toupper(hide(0xDF)), 0xDF);
	CHECK_INT(toupper(hide(0xFF)), 0xFF);

	/* These three look at the value alone, so any int is safe. */
	static const int wide[] = { -1, -129, 200, 256, 0x130, -2147483647 - 1, 2147483647 };
	for (int v : wide) {
		CHECK(!hide(isascii)(v));
		CHECK(!hide(isdigit)(v));
		CHECK(!hide(isblank)(v));
	}
	CHECK(!hide(isdigit)(0xB2));
	return check_done();
}
