// strverscmp.cpp: comparison of texts that carry version numbers.
#include <string.h>

namespace {

inline bool digit(unsigned char c)
{
	return static_cast<unsigned>(c - '0') <= 9;
}

} // namespace

// Texts compare as strcmp does, except where they first differ inside a run of digits (both
// texts have a digit there, or one has and digits came before it). A run that does not start
// with '0' is an integer: the longer run is the larger number, and
// runs of equal length compare by their first differing digit. A run that starts with '0' is
// the fractional part of a number: its digits compare one by one, except that while the runs
// have had only zeros in common the one that goes on with a digit sorts first, so that more
// leading zeros mean a smaller value ("000" < "00" < "01" < "0").
extern "C" int strverscmp(const char *left, const char *right)
{
	const unsigned char *a = reinterpret_cast<const unsigned char *>(left);
	const unsigned char *b = reinterpret_cast<const unsigned char *>(right);
	size_t i = 0, run = 0; // run: where the digits before position i begin
	bool zeros = true;     // the common part of the run is all zeros
	for (; a[i] == b[i]; i++) {
		if (!a[i])
			return 0;
		if (!digit(a[i])) {
			run = i + 1;
			zeros = true;
		} else if (a[i] != '0') {
			zeros = false;
		}
	}
	bool integral = a[run] != '0' && b[run] != '0' &&
	                (run < i ? digit(a[i]) || digit(b[i]) : digit(a[i]) && digit(b[i]));
	if (integral) {
		for (size_t j = i;; j++) {
			bool more_a = digit(a[j]), more_b = digit(b[j]);
			if (more_a != more_b)
				return more_a ? 1 : -1;
			if (!more_a)
				break;
		}
	} else if (zeros && run < i && (digit(a[i]) || digit(b[i]))) {
		// Unsigned offsets from '0' put every digit below every other byte.
		return static_cast<unsigned char>(a[i] - '0') - static_cast<unsigned char>(b[i] - '0');
	}
	return a[i] - b[i];
}
