// wcsto.cpp: numbers from wide-character texts, read by the byte parsers from a byte copy of
// the text's leading characters (each wide character up to 255 is its own byte).
#include <wchar.h>
#include <stdlib.h>
#include <errno.h>

#include "ctype/char_class.h"

namespace {

// The characters a number can contain, from its leading white space to "nan(...)"'s end.
bool in_number(wchar_t wc)
{
	if (wc == 0 || wc > 0xff)
		return false;
	unsigned char c = static_cast<unsigned char>(wc);
	return (ember::char_class(c) & (ember::CT_SPACE | ember::CT_UPPER | ember::CT_LOWER | ember::CT_DIGIT)) ||
	       c == '+' || c == '-' || c == '.' || c == '(' || c == ')' || c == '_';
}

template <typename T, typename Parse>
T via_bytes(const wchar_t *s, wchar_t **end, Parse parse)
{
	size_t n = 0;
	while (in_number(s[n]))
		n++;
	char local[64];
	char *copy = local;
	if (n >= sizeof local && !(copy = static_cast<char *>(malloc(n + 1)))) {
		if (end)
			*end = const_cast<wchar_t *>(s);
		return 0;
	}
	for (size_t i = 0; i < n; i++)
		copy[i] = static_cast<char>(s[i]);
	copy[n] = 0;
	char *stop;
	T value = parse(copy, &stop);
	if (end)
		*end = const_cast<wchar_t *>(s + (stop - copy));
	if (copy != local) {
		int saved = errno;
		free(copy);
		errno = saved;
	}
	return value;
}

} // namespace

extern "C" {

long wcstol(const wchar_t *s, wchar_t **end, int base)
{
	return via_bytes<long>(s, end, [base](const char *t, char **e) { return strtol(t, e, base); });
}

unsigned long wcstoul(const wchar_t *s, wchar_t **end, int base)
{
	return via_bytes<unsigned long>(s, end, [base](const char *t, char **e) { return strtoul(t, e, base); });
}

long long wcstoll(const wchar_t *s, wchar_t **end, int base)
{
	return via_bytes<long long>(s, end, [base](const char *t, char **e) { return strtoll(t, e, base); });
}

unsigned long long wcstoull(const wchar_t *s, wchar_t **end, int base)
{
	return via_bytes<unsigned long long>(s, end, [base](const char *t, char **e) { return strtoull(t, e, base); });
}

double wcstod(const wchar_t *s, wchar_t **end)
{
	return via_bytes<double>(s, end, strtod);
}

float wcstof(const wchar_t *s, wchar_t **end)
{
	return via_bytes<float>(s, end, strtof);
}

long double wcstold(const wchar_t *s, wchar_t **end)
{
	return via_bytes<long double>(s, end, strtold);
}

}
