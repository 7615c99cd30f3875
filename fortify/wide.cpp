// wide.cpp: the checked forms of the wide-string functions and the multibyte conversions.
// Sizes of wide destinations count wide characters, of byte destinations bytes.
#include <stdlib.h>
#include <wchar.h>
#include <bits/stdlib_fortify.h>
#include <bits/wchar_fortify.h>

extern "C" {

// Each check compares element counts directly, with no multiplication by sizeof(wchar_t). An n
// equal to dst_len passes.
wchar_t *__wmemcpy_chk(wchar_t *dst, const wchar_t *src, size_t n, size_t dst_len)
{
	if (n > dst_len)
		__chk_fail();
	return wmemcpy(dst, src, n);
}

wchar_t *__wmemmove_chk(wchar_t *dst, const wchar_t *src, size_t n, size_t dst_len)
{
	if (n > dst_len)
		__chk_fail();
	return wmemmove(dst, src, n);
}

wchar_t *__wmemset_chk(wchar_t *s, wchar_t wc, size_t n, size_t dst_len)
{
	if (n > dst_len)
		__chk_fail();
	return wmemset(s, wc, n);
}

wchar_t *__wcpcpy_chk(wchar_t *dst, const wchar_t *src, size_t dst_len)
{
	size_t n = wcslen(src);
	// As in the byte form, the terminator needs its own slot: a 5-element destination takes at
	// most 4 characters, then n + 1 elements are copied.
	if (n >= dst_len)
		__chk_fail();
	wmemcpy(dst, src, n + 1);
	return dst + n;
}

wchar_t *__wcscpy_chk(wchar_t *dst, const wchar_t *src, size_t dst_len)
{
	// Reuses the wcpcpy form's check and copy, returning dst instead of the end.
	__wcpcpy_chk(dst, src, dst_len);
	return dst;
}

// As strncpy, both write exactly n wide characters.
wchar_t *__wcsncpy_chk(wchar_t *dst, const wchar_t *src, size_t n, size_t dst_len)
{
	if (n > dst_len)
		__chk_fail();
	return wcsncpy(dst, src, n);
}

wchar_t *__wcpncpy_chk(wchar_t *dst, const wchar_t *src, size_t n, size_t dst_len)
{
	if (n > dst_len)
		__chk_fail();
	return wcpncpy(dst, src, n);
}

// A destination without a terminator inside its object fails too.
wchar_t *__wcscat_chk(wchar_t *dst, const wchar_t *src, size_t dst_len)
{
	// used is capped at dst_len when dst has no terminator inside its object, which leaves no
	// room. Otherwise the source and its terminator must fit in dst_len - used.
	size_t used = wcsnlen(dst, dst_len);
	if (wcslen(src) >= dst_len - used)
		__chk_fail();
	return wcscat(dst, src);
}

wchar_t *__wcsncat_chk(wchar_t *dst, const wchar_t *src, size_t n, size_t dst_len)
{
	size_t used = wcsnlen(dst, dst_len);
	// wcsncat appends at most n characters, so only wcsnlen(src, n) of the source counts against
	// the room.
	if (wcsnlen(src, n) >= dst_len - used)
		__chk_fail();
	return wcsncat(dst, src, n);
}

// A character takes at most MB_CUR_MAX bytes, however few this one needs.
size_t __wcrtomb_chk(char *s, wchar_t wc, mbstate_t *state, size_t s_size)
{
	// MB_CUR_MAX follows the current locale, so the same destination can pass in one locale and
	// fail in another. This check does not look at whether s is null.
	if (s_size < MB_CUR_MAX)
		__chk_fail();
	return wcrtomb(s, wc, state);
}

int __wctomb_chk(char *s, wchar_t wc, size_t s_size)
{
	// A null s asks wctomb only about shift state and writes nothing, so no size is checked then.
	if (s && s_size < MB_CUR_MAX)
		__chk_fail();
	return wctomb(s, wc);
}

size_t __mbsrtowcs_chk(wchar_t *dst, const char **src, size_t len, mbstate_t *state, size_t dst_len)
{
	// len bounds the wide characters mbsrtowcs stores, so it is compared with dst_len in wide
	// characters.
	if (len > dst_len)
		__chk_fail();
	return mbsrtowcs(dst, src, len, state);
}

size_t __mbsnrtowcs_chk(wchar_t *dst, const char **src, size_t nms, size_t len, mbstate_t *state,
                        size_t dst_len)
{
	// nms limits the source bytes read and is not checked; only len, the bound on output, is
	// compared.
	if (len > dst_len)
		__chk_fail();
	return mbsnrtowcs(dst, src, nms, len, state);
}

size_t __wcsrtombs_chk(char *dst, const wchar_t **src, size_t len, mbstate_t *state, size_t dst_size)
{
	// Here len and dst_size both count bytes, since the output is multibyte text.
	if (len > dst_size)
		__chk_fail();
	return wcsrtombs(dst, src, len, state);
}

size_t __wcsnrtombs_chk(char *dst, const wchar_t **src, size_t nwc, size_t len, mbstate_t *state,
                        size_t dst_size)
{
	if (len > dst_size)
		__chk_fail();
	return wcsnrtombs(dst, src, nwc, len, state);
}

size_t __mbstowcs_chk(wchar_t *dst, const char *src, size_t n, size_t dst_len)
{
	if (n > dst_len)
		__chk_fail();
	// mbstowcs writes at most n wide characters, so n is measured against dst_len in the same
	// unit.
	return mbstowcs(dst, src, n);
}

size_t __wcstombs_chk(char *dst, const wchar_t *src, size_t n, size_t dst_size)
{
	if (n > dst_size)
		__chk_fail();
	// wcstombs writes at most n bytes, so n is compared with the byte size of the destination.
	return wcstombs(dst, src, n);
}

}
