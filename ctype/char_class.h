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

// The value of c as a digit of a base up to 36 (letters of either case from 10), or 36 for
// bytes that are no digit in any such base.
inline unsigned digit_value(unsigned char c)
{
	unsigned decimal = c - '0', letter = (c | 0x20) - 'a';
	if (decimal <= 9)
		return decimal;
	if (letter <= 25)
		return letter + 10;
	return 36;
}

} // namespace ember

#endif
