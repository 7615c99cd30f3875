// char_class.cpp: the class bits of every byte value in the one built-in locale.
#include "ctype/char_class.h"

namespace ember {
namespace {

constexpr unsigned char C = CT_CNTRL;
constexpr unsigned char W = CT_CNTRL | CT_SPACE;
constexpr unsigned char S = CT_SPACE | CT_PRINT;
constexpr unsigned char P = CT_PRINT | CT_PUNCT;
constexpr unsigned char D = CT_DIGIT | CT_XDIGIT | CT_PRINT;
constexpr unsigned char X = CT_UPPER | CT_XDIGIT | CT_PRINT;
constexpr unsigned char U = CT_UPPER | CT_PRINT;
constexpr unsigned char x = CT_LOWER | CT_XDIGIT | CT_PRINT;
constexpr unsigned char L = CT_LOWER | CT_PRINT;

} // namespace

// Backspace counts as white space along with tab to carriage return; the upper half
// holds the letters and signs of ISO 8859-1.
const unsigned char char_class_table[257] = {
	0,
	C, C, C, C, C, C, C, C, W, W, W, W, W, W, C, C,  // 0x00
	C, C, C, C, C, C, C, C, C, C, C, C, C, C, C, C,  // 0x10
	S, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P,  // 0x20
	D, D, D, D, D, D, D, D, D, D, P, P, P, P, P, P,  // 0x30
	P, X, X, X, X, X, X, U, U, U, U, U, U, U, U, U,  // 0x40
	U, U, U, U, U, U, U, U, U, U, U, P, P, P, P, P,  // 0x50
	P, x, x, x, x, x, x, L, L, L, L, L, L, L, L, L,  // 0x60
	L, L, L, L, L, L, L, L, L, L, L, P, P, P, P, C,  // 0x70
	C, C, C, C, C, C, C, C, C, C, C, C, C, C, C, C,  // 0x80
	C, C, C, C, C, C, C, C, C, C, C, C, C, C, C, C,  // 0x90
	S, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P,  // 0xA0
	P, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P,  // 0xB0
	U, U, U, U, U, U, U, U, U, U, U, U, U, U, U, U,  // 0xC0
	U, U, U, U, U, U, U, P, U, U, U, U, U, U, U, L,  // 0xD0
	L, L, L, L, L, L, L, L, L, L, L, L, L, L, L, L,  // 0xE0
	L, L, L, L, L, L, L, P, L, L, L, L, L, L, L, L,  // 0xF0
};

} // namespace ember
