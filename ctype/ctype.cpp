// ctype.cpp: the class tests and case conversions, each one load of the class table.
#include <ctype.h>

#include "ctype/char_class.h"

using namespace ember;

namespace {

inline int entry(int c)
{
	return char_class_table[c + 1];
}

} // namespace

extern "C" {

int isalnum(int c) { return entry(c) & (CT_UPPER | CT_LOWER | CT_DIGIT); }
int isalpha(int c) { return entry(c) & (CT_UPPER | CT_LOWER); }
int iscntrl(int c) { return entry(c) & CT_CNTRL; }
int isgraph(int c) { return entry(c) & (CT_UPPER | CT_LOWER | CT_DIGIT | CT_PUNCT); }
int islower(int c) { return entry(c) & CT_LOWER; }
int isprint(int c) { return entry(c) & CT_PRINT; }
int ispunct(int c) { return entry(c) & CT_PUNCT; }
int isspace(int c) { return entry(c) & CT_SPACE; }
int isupper(int c) { return entry(c) & CT_UPPER; }
int isxdigit(int c) { return entry(c) & CT_XDIGIT; }

int isascii(int c) { return static_cast<unsigned>(c) <= 127; }
int isblank(int c) { return c == '\t' || c == ' '; }
int isdigit(int c) { return static_cast<unsigned>(c) - '0' <= 9; }

// Bit 0x20 is the case bit of every letter pair; moving the class bit onto it avoids a branch.
static_assert(CT_UPPER << 5 == 0x20 && CT_LOWER << 4 == 0x20);

int tolower(int c) { return c | (entry(c) & CT_UPPER) << 5; }
int toupper(int c) { return upper_case(c); }

}
