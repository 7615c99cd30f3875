// char_class.h: the character-class table and its bits, for code that tests classes inline.
#ifndef EMBER_CTYPE_CHAR_CLASS_H
#define EMBER_CTYPE_CHAR_CLASS_H

namespace ember {

constexpr unsigned char CT_UPPER  = 0x01;
constexpr unsigned char CT_LOWER  = 0x02;
constexpr unsigned char CT_DIGIT  = 0x04;
constexpr unsigned char CT_XDIGIT = 0x08;
constexpr unsigned char CT_SPACE  = 0x10;
constexpr unsigned char CT_PRINT  = 0x20;
constexpr unsigned char CT_PUNCT  = 0x40;
constexpr unsigned char CT_CNTRL  = 0x80;

// Entry 0 belongs to EOF, entry c + 1 to the byte value c.
extern const unsigned char char_class_table[257];

inline unsigned char char_class(unsigned char c)
{
	return char_class_table[c + 1];
}

// The upper-case partner of c (EOF or a byte value), else c. Taking bit 0x20 from a lower-case
// letter gives its partner, except for 0xDF and 0xFF, whose partners lie outside the locale:
// they would become the sign 0xBF and the letter 0xDF.
inline int upper_case(int c)
{
	if ((c | 0x20) == 0xFF)
		return c;
	return c & ~((char_class_table[c + 1] & CT_LOWER) << 4);
}

} // namespace ember

#endif
