// strcasestr.cpp: substring search with letters folded as strcasecmp folds them.
#include <string.h>
#include "ctype/char_class.h"

extern "C" char *strcasestr(const char *haystack, const char *needle)
{
	size_t n = strlen(needle);
	for (;; haystack++) {
		if (strncasecmp(haystack, needle, n) == 0)
			return const_cast<char *>(haystack);
		if (!*haystack)
			return nullptr;
	}
}
