// multibyte.cpp: conversions between bytes and wide characters in the one locale, where each
// byte is one character whose wide value is the byte's value.
#include <wchar.h>
#include <stdlib.h>
#include <stdio.h>
#include <errno.h>

namespace {

constexpr size_t invalid = static_cast<size_t>(-1);

inline bool has_byte(wchar_t wc)
{
	return wc <= 0xff;
}

// Copies bytes into wide characters up to the terminator or the limits; with a null dst only
// counts. Answers the characters converted, not counting the terminator; *src becomes null
// when the terminator was reached, as the restartable forms report it.
size_t widen(wchar_t *dst, const char **src, size_t nms, size_t len)
{
	const unsigned char *s = reinterpret_cast<const unsigned char *>(*src);
	size_t i = 0;
	for (; i < nms && (!dst || i < len); i++) {
		if (dst)
			dst[i] = s[i];
		if (!s[i]) {
			if (dst)
				*src = nullptr;
			return i;
		}
	}
	if (dst)
		*src += i;
	return i;
}

// The reverse: stops before a wide character that has no byte (EILSEQ), leaving *src on it.
size_t narrow(char *dst, const wchar_t **src, size_t nwc, size_t len)
{
	const wchar_t *s = *src;
	size_t i = 0;
	for (; i < nwc && (!dst || i < len); i++) {
		if (!has_byte(s[i])) {
			if (dst)
				*src = s + i;
			errno = EILSEQ;
			return invalid;
		}
		if (dst)
			dst[i] = static_cast<char>(s[i]);
		if (!s[i]) {
			if (dst)
				*src = nullptr;
			return i;
		}
	}
	if (dst)
		*src += i;
	return i;
}

} // namespace

extern "C" {

wint_t btowc(int c)
{
	return c == EOF || static_cast<unsigned>(c) > 0xff ? WEOF : static_cast<wint_t>(c);
}

int wctob(wint_t wc)
{
	return has_byte(wc) ? static_cast<int>(wc) : EOF;
}

int mbsinit(const mbstate_t *)
{
	return 1;
}

size_t mbrtowc(wchar_t *wc, const char *s, size_t n, mbstate_t *)
{
	if (!s)
		return 0;
	if (n == 0)
		return static_cast<size_t>(-2);
	unsigned char c = static_cast<unsigned char>(*s);
	if (wc)
		*wc = c;
	return c != 0;
}

size_t mbrlen(const char *s, size_t n, mbstate_t *state)
{
	return mbrtowc(nullptr, s, n, state);
}

size_t wcrtomb(char *s, wchar_t wc, mbstate_t *)
{
	if (!s)
		return 1;
	if (!has_byte(wc)) {
		errno = EILSEQ;
		return invalid;
	}
	*s = static_cast<char>(wc);
	return 1;
}

size_t mbsnrtowcs(wchar_t *dst, const char **src, size_t nms, size_t len, mbstate_t *)
{
	return widen(dst, src, nms, len);
}

size_t mbsrtowcs(wchar_t *dst, const char **src, size_t len, mbstate_t *)
{
	return widen(dst, src, static_cast<size_t>(-1), len);
}

size_t wcsnrtombs(char *dst, const wchar_t **src, size_t nwc, size_t len, mbstate_t *)
{
	return narrow(dst, src, nwc, len);
}

size_t wcsrtombs(char *dst, const wchar_t **src, size_t len, mbstate_t *)
{
	return narrow(dst, src, static_cast<size_t>(-1), len);
}

int mbtowc(wchar_t *wc, const char *s, size_t n)
{
	if (!s)
		return 0; // no shift states
	if (n == 0) {
		errno = EILSEQ;
		return -1;
	}
	return static_cast<int>(mbrtowc(wc, s, n, nullptr));
}

int mblen(const char *s, size_t n)
{
	return mbtowc(nullptr, s, n);
}

int wctomb(char *s, wchar_t wc)
{
	if (!s)
		return 0;
	return static_cast<int>(wcrtomb(s, wc, nullptr));
}

size_t mbstowcs(wchar_t *dst, const char *src, size_t n)
{
	return widen(dst, &src, static_cast<size_t>(-1), n);
}

size_t wcstombs(char *dst, const wchar_t *src, size_t n)
{
	return narrow(dst, &src, static_cast<size_t>(-1), n);
}

}
