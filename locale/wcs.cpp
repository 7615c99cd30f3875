// wcs.cpp: the wide-character string and array functions.
#include <wchar.h>
#include <wctype.h>
#include <stdlib.h>

namespace {

inline int order(wchar_t a, wchar_t b)
{
	// Each comparison gives 0 or 1, so the result is -1, 0 or 1; for a = 0x10000 and b = 1 it is 1
	// - 0 = 1.
	return (a > b) - (a < b);
}

// Letters compare as their upper-case partners, as strcasecmp folds bytes.
inline wchar_t fold(wchar_t wc)
{
	// L'a' and L'A' both fold to L'A'; values above 255 come back unchanged.
	return towupper(wc);
}

// Counts the leading characters of s that are in set (member true) or not in it (member false);
// the terminator of set never matches. span(L"ab1", L"ba", true) is 2.
size_t span(const wchar_t *s, const wchar_t *set, bool member)
{
	size_t n = 0;
	for (; s[n]; n++) {
		const wchar_t *p = set;
		while (*p && *p != s[n])
			p++;
		if ((*p != 0) != member)
			break;
	}
	return n;
}

} // namespace

extern "C" {

size_t wcslen(const wchar_t *s)
{
	size_t n = 0;
	while (s[n])
		n++;
	return n;
}

size_t wcsnlen(const wchar_t *s, size_t max)
{
	size_t n = 0;
	while (n < max && s[n])
		n++;
	return n;
}

wchar_t *wcpcpy(wchar_t *dst, const wchar_t *src)
{
	// Assigning before the test copies the terminator too, and the result points at that
	// terminator in dst.
	while ((*dst = *src++))
		dst++;
	return dst;
}

wchar_t *wcscpy(wchar_t *dst, const wchar_t *src)
{
	wcpcpy(dst, src);
	return dst;
}

wchar_t *wcpncpy(wchar_t *dst, const wchar_t *src, size_t n)
{
	// No terminator is written when src has n or more characters. For n = 5 and L"ab" it writes a,
	// b and three zeros and returns dst + 2.
	for (; n && *src; n--)
		*dst++ = *src++;
	wchar_t *end = dst;
	for (; n; n--)
		*dst++ = 0;
	return end;
}

wchar_t *wcsncpy(wchar_t *dst, const wchar_t *src, size_t n)
{
	wcpncpy(dst, src, n);
	return dst;
}

wchar_t *wcscat(wchar_t *dst, const wchar_t *src)
{
	wcpcpy(dst + wcslen(dst), src);
	return dst;
}

wchar_t *wcsncat(wchar_t *dst, const wchar_t *src, size_t n)
{
	wchar_t *d = dst + wcslen(dst);
	// The terminator is always added, so dst needs room for up to n more characters plus one.
	for (; n && *src; n--)
		*d++ = *src++;
	*d = 0;
	return dst;
}

int wcscmp(const wchar_t *a, const wchar_t *b)
{
	while (*a && *a == *b)
		a++, b++;
	return order(*a, *b);
}

int wcsncmp(const wchar_t *a, const wchar_t *b, size_t n)
{
	// Stops at the first difference or at a terminator both strings share; n = 0 answers 0.
	for (; n; n--, a++, b++)
		if (*a != *b || !*a)
			return order(*a, *b);
	return 0;
}

int wcscasecmp(const wchar_t *a, const wchar_t *b)
{
	while (*a && fold(*a) == fold(*b))
		a++, b++;
	return order(fold(*a), fold(*b));
}

int wcsncasecmp(const wchar_t *a, const wchar_t *b, size_t n)
{
	for (; n; n--, a++, b++)
		if (fold(*a) != fold(*b) || !*a)
			return order(fold(*a), fold(*b));
	return 0;
}

// The built-in locale collates by value.
int wcscoll(const wchar_t *a, const wchar_t *b)
{
	return wcscmp(a, b);
}

size_t wcsxfrm(wchar_t *dst, const wchar_t *src, size_t n)
{
	size_t len = wcslen(src);
	// Copies only when the whole string and its terminator fit; a result of n or more means dst
	// was left untouched.
	if (len < n)
		wcscpy(dst, src);
	return len;
}

int wcscoll_l(const wchar_t *a, const wchar_t *b, locale_t)
{
	return wcscmp(a, b);
}

size_t wcsxfrm_l(wchar_t *dst, const wchar_t *src, size_t n, locale_t)
{
	return wcsxfrm(dst, src, n);
}

wchar_t *wcschr(const wchar_t *s, wchar_t wc)
{
	for (;; s++) {
		// Testing for the match first lets a search for L'\0' return the terminator.
		if (*s == wc)
			return const_cast<wchar_t *>(s);
		if (!*s)
			return nullptr;
	}
}

wchar_t *wcsrchr(const wchar_t *s, wchar_t wc)
{
	const wchar_t *found = nullptr;
	for (;; s++) {
		if (*s == wc)
			found = s;
		if (!*s)
			return const_cast<wchar_t *>(found);
	}
}

wchar_t *wcsstr(const wchar_t *haystack, const wchar_t *needle)
{
	size_t n = wcslen(needle);
	// An empty needle matches at the start of haystack.
	if (!n)
		return const_cast<wchar_t *>(haystack);
	for (; *haystack; haystack++)
		if (*haystack == *needle && wcsncmp(haystack, needle, n) == 0)
			return const_cast<wchar_t *>(haystack);
	return nullptr;
}

wchar_t *wcswcs(const wchar_t *haystack, const wchar_t *needle)
{
	return wcsstr(haystack, needle);
}

size_t wcsspn(const wchar_t *s, const wchar_t *accept)
{
	return span(s, accept, true);
}

size_t wcscspn(const wchar_t *s, const wchar_t *reject)
{
	return span(s, reject, false);
}

wchar_t *wcspbrk(const wchar_t *s, const wchar_t *accept)
{
	s += span(s, accept, false);
	return *s ? const_cast<wchar_t *>(s) : nullptr;
}

wchar_t *wcstok(wchar_t *s, const wchar_t *delim, wchar_t **save)
{
	// A null s resumes from *save; once *save is null, every later call gives null. For L"a,,b"
	// with L"," the calls give L"a", then L"b", then null.
	if (!s && !(s = *save))
		return nullptr;
	s += span(s, delim, true);
	if (!*s) {
		*save = nullptr;
		return nullptr;
	}
	wchar_t *end = s + span(s, delim, false);
	if (*end)
		*end++ = 0;
	else
		end = nullptr;
	*save = end;
	return s;
}

wchar_t *wcsdup(const wchar_t *s)
{
	// n counts the terminator, which wmemcpy copies too.
	size_t n = wcslen(s) + 1;
	wchar_t *copy = static_cast<wchar_t *>(malloc(n * sizeof *copy));
	return copy ? wmemcpy(copy, s, n) : nullptr;
}

wchar_t *wmemchr(const wchar_t *s, wchar_t wc, size_t n)
{
	for (; n; n--, s++)
		if (*s == wc)
			return const_cast<wchar_t *>(s);
	return nullptr;
}

int wmemcmp(const wchar_t *a, const wchar_t *b, size_t n)
{
	for (; n; n--, a++, b++)
		if (*a != *b)
			return order(*a, *b);
	return 0;
}

wchar_t *wmemcpy(wchar_t *dst, const wchar_t *src, size_t n)
{
	for (size_t i = 0; i < n; i++)
		dst[i] = src[i];
	return dst;
}

wchar_t *wmemmove(wchar_t *dst, const wchar_t *src, size_t n)
{
	// With src above dst, a forward copy reads each element before it is overwritten; otherwise
	// the copy runs backwards from the end.
	if (src > dst)
		return wmemcpy(dst, src, n);
	while (n--)
		dst[n] = src[n];
	return dst;
}

wchar_t *wmemset(wchar_t *s, wchar_t wc, size_t n)
{
	for (size_t i = 0; i < n; i++)
		s[i] = wc;
	return s;
}

}
