// subject.h: the text being searched and the zero-width tests on it, for both matchers.
#ifndef EMBER_REGEX_SUBJECT_H
#define EMBER_REGEX_SUBJECT_H

#include <regex.h>

#include "ctype/char_class.h"
#include "regex/program.h"

namespace ember::regex {

struct subject {
	const byte *s;
	int begin, end; // the text is s[begin] up to s[end]; offsets count from s
	int eflags;
	bool newline;   // REG_NEWLINE: lines end at '\n' for '^' and '$'

	bool word(int p) const
	{
		if (p < begin || p >= end)
			return false;
		byte c = s[p];
		return (char_class(c) & (CT_UPPER | CT_LOWER | CT_DIGIT)) || c == '_';
	}

	bool holds(int test, int p) const
	{
		switch (test) {
		case AT_LINE_START:
			return (p == begin && !(eflags & REG_NOTBOL)) ||
			       (newline && p > begin && s[p - 1] == '\n');
		case AT_LINE_END:
			return (p == end && !(eflags & REG_NOTEOL)) || (newline && p < end && s[p] == '\n');
		case AT_TEXT_START:
			return p == begin;
		case AT_TEXT_END:
			return p == end;
		case AT_WORD_EDGE:
			return word(p - 1) != word(p);
		case AT_NOT_WORD_EDGE:
			return word(p - 1) == word(p);
		case AT_WORD_START:
			return !word(p - 1) && word(p);
		default:
			return word(p - 1) && !word(p);
		}
	}

	// Does the instruction, a byte test, take the byte at p?
	bool takes(const compiled &re, const instruction &in, int p) const
	{
		if (p >= end)
			return false;
		if (in.op == OP_BYTE)
			return s[p] == in.a;
		return in.op == OP_SET && re.sets[in.a].has(s[p]);
	}
};

int backtrack(const compiled &re, const subject &text, size_t nmatch, regmatch_t *pmatch);

} // namespace ember::regex

#endif
