/* bits/wchar_fortify.h: the checked forms of wchar.h (see bits/fortify.h). */
#ifndef _BITS_WCHAR_FORTIFY_H
#define _BITS_WCHAR_FORTIFY_H

#include <bits/fortify.h>
#include <bits/wchar_t.h>
#include <bits/mbstate_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The wide forms take the destination's size last, counted in wide characters; the
   conversions to bytes count it in bytes. Each fails when the call would pass it. */
wchar_t *__wmemcpy_chk(wchar_t *dst, const wchar_t *src, size_t n, size_t dst_len);
wchar_t *__wmemmove_chk(wchar_t *dst, const wchar_t *src, size_t n, size_t dst_len);
wchar_t *__wmemset_chk(wchar_t *s, wchar_t wc, size_t n, size_t dst_len);
wchar_t *__wcscpy_chk(wchar_t *dst, const wchar_t *src, size_t dst_len);
wchar_t *__wcpcpy_chk(wchar_t *dst, const wchar_t *src, size_t dst_len);
wchar_t *__wcsncpy_chk(wchar_t *dst, const wchar_t *src, size_t n, size_t dst_len);
wchar_t *__wcpncpy_chk(wchar_t *dst, const wchar_t *src, size_t n, size_t dst_len);
wchar_t *__wcscat_chk(wchar_t *dst, const wchar_t *src, size_t dst_len);
wchar_t *__wcsncat_chk(wchar_t *dst, const wchar_t *src, size_t n, size_t dst_len);
size_t __wcrtomb_chk(char *s, wchar_t wc, mbstate_t *state, size_t s_size);
size_t __mbsrtowcs_chk(wchar_t *dst, const char **src, size_t len, mbstate_t *state, size_t dst_len);
size_t __mbsnrtowcs_chk(wchar_t *dst, const char **src, size_t nms, size_t len, mbstate_t *state,
                        size_t dst_len);
size_t __wcsrtombs_chk(char *dst, const wchar_t **src, size_t len, mbstate_t *state, size_t dst_size);
size_t __wcsnrtombs_chk(char *dst, const wchar_t **src, size_t nwc, size_t len, mbstate_t *state,
                        size_t dst_size);

#if __EMBER_FORTIFY
/* The assembler names bind these declarations to the real wmemcpy, wcscpy and the rest, so the
   inline wrappers below can call the unchecked function without calling themselves again. */
wchar_t *__ember_wmemcpy(wchar_t *, const wchar_t *, size_t) __asm__("wmemcpy");
wchar_t *__ember_wmemmove(wchar_t *, const wchar_t *, size_t) __asm__("wmemmove");
wchar_t *__ember_wmemset(wchar_t *, wchar_t, size_t) __asm__("wmemset");
wchar_t *__ember_wcscpy(wchar_t *, const wchar_t *) __asm__("wcscpy");
wchar_t *__ember_wcpcpy(wchar_t *, const wchar_t *) __asm__("wcpcpy");
wchar_t *__ember_wcsncpy(wchar_t *, const wchar_t *, size_t) __asm__("wcsncpy");
wchar_t *__ember_wcpncpy(wchar_t *, const wchar_t *, size_t) __asm__("wcpncpy");
wchar_t *__ember_wcscat(wchar_t *, const wchar_t *) __asm__("wcscat");
wchar_t *__ember_wcsncat(wchar_t *, const wchar_t *, size_t) __asm__("wcsncat");
size_t __ember_wcrtomb(char *, wchar_t, mbstate_t *) __asm__("wcrtomb");
size_t __ember_mbsrtowcs(wchar_t *, const char **, size_t, mbstate_t *) __asm__("mbsrtowcs");
size_t __ember_mbsnrtowcs(wchar_t *, const char **, size_t, size_t, mbstate_t *) __asm__("mbsnrtowcs");
size_t __ember_wcsrtombs(char *, const wchar_t **, size_t, mbstate_t *) __asm__("wcsrtombs");
size_t __ember_wcsnrtombs(char *, const wchar_t **, size_t, size_t, mbstate_t *) __asm__("wcsnrtombs");

/* The destination's size in wide characters, or -1 when the compiler cannot tell. */
#define __ember_wide_len(size) ((size) == (size_t)-1 ? (size_t)-1 : (size) / sizeof(wchar_t))
/* These give the destination's length in wide characters from __ember_size0 and __ember_size1.
   With a 4-byte wchar_t, a 40-byte array gives 10 and a 6-byte one gives 1. The -1 guard in
   __ember_wide_len keeps the unknown marker intact. Without it, (size_t)-1 / 4 on this 32-bit
   target would be 1073741823. The == (size_t)-1 tests in wcscpy, wcpcpy, wcscat and wcsncat would
   then never see an unknown size. */
#define __ember_wlen0(p) __ember_wide_len(__ember_size0(p))
#define __ember_wlen1(p) __ember_wide_len(__ember_size1(p))

__ember_checked wchar_t *wmemcpy(wchar_t *__restrict dst, const wchar_t *__restrict src, size_t n)
{
	/* The direct call is taken when __ember_fits(n, 1, ...) holds for the wide length. Otherwise
	   __wmemcpy_chk receives that length and fails at run time if n passes it. wmemmove and
	   wmemset decide the same way. */
	if (__ember_fits(n, 1, __ember_wlen0(dst)))
		return __ember_wmemcpy(dst, src, n);
	return __wmemcpy_chk(dst, src, n, __ember_wlen0(dst));
}

__ember_checked wchar_t *wmemmove(wchar_t *dst, const wchar_t *src, size_t n)
{
	if (__ember_fits(n, 1, __ember_wlen0(dst)))
		return __ember_wmemmove(dst, src, n);
	return __wmemmove_chk(dst, src, n, __ember_wlen0(dst));
}

__ember_checked wchar_t *wmemset(wchar_t *s, wchar_t wc, size_t n)
{
	if (__ember_fits(n, 1, __ember_wlen0(s)))
		return __ember_wmemset(s, wc, n);
	return __wmemset_chk(s, wc, n, __ember_wlen0(s));
}

__ember_checked wchar_t *wcscpy(wchar_t *__restrict dst, const wchar_t *__restrict src)
{
	/* wcscpy has no count, so whether it fits depends on src at run time. Only an unknown size
	   takes the direct call; any known size goes through __wcscpy_chk. wcpcpy and wcscat follow
	   the same rule. */
	if (__ember_wlen1(dst) == (size_t)-1)
		return __ember_wcscpy(dst, src);
	return __wcscpy_chk(dst, src, __ember_wlen1(dst));
}

__ember_checked wchar_t *wcpcpy(wchar_t *__restrict dst, const wchar_t *__restrict src)
{
	if (__ember_wlen1(dst) == (size_t)-1)
		return __ember_wcpcpy(dst, src);
	return __wcpcpy_chk(dst, src, __ember_wlen1(dst));
}

__ember_checked wchar_t *wcsncpy(wchar_t *__restrict dst, const wchar_t *__restrict src, size_t n)
{
	/* wcsncpy writes exactly n wide characters, padding with nulls, so n alone against the
	   destination's length decides the path. */
	if (__ember_fits(n, 1, __ember_wlen1(dst)))
		return __ember_wcsncpy(dst, src, n);
	return __wcsncpy_chk(dst, src, n, __ember_wlen1(dst));
}

__ember_checked wchar_t *wcpncpy(wchar_t *__restrict dst, const wchar_t *__restrict src, size_t n)
{
	if (__ember_fits(n, 1, __ember_wlen1(dst)))
		return __ember_wcpncpy(dst, src, n);
	return __wcpncpy_chk(dst, src, n, __ember_wlen1(dst));
}

__ember_checked wchar_t *wcscat(wchar_t *__restrict dst, const wchar_t *__restrict src)
{
	if (__ember_wlen1(dst) == (size_t)-1)
		return __ember_wcscat(dst, src);
	return __wcscat_chk(dst, src, __ember_wlen1(dst));
}

__ember_checked wchar_t *wcsncat(wchar_t *__restrict dst, const wchar_t *__restrict src, size_t n)
{
	/* n is tested nowhere here, because the room left also depends on the string already in dst.
	   Only an unknown size skips the check. */
	if (__ember_wlen1(dst) == (size_t)-1)
		return __ember_wcsncat(dst, src, n);
	return __wcsncat_chk(dst, src, n, __ember_wlen1(dst));
}

/* A character takes one byte in the one locale (MB_CUR_MAX). */
__ember_checked size_t wcrtomb(char *__restrict s, wchar_t wc, mbstate_t *__restrict state)
{
	/* s is a byte buffer, so the single byte written is tested against the byte size from
	   __ember_size1, not a wide length. */
	if (__ember_fits(1, 1, __ember_size1(s)))
		return __ember_wcrtomb(s, wc, state);
	return __wcrtomb_chk(s, wc, state, __ember_size1(s));
}

__ember_checked size_t mbsrtowcs(wchar_t *__restrict dst, const char **__restrict src, size_t len,
                                 mbstate_t *__restrict state)
{
	/* len limits the wide characters stored in dst, so it is compared with the destination's
	   length in wide characters. */
	if (__ember_fits(len, 1, __ember_wlen1(dst)))
		return __ember_mbsrtowcs(dst, src, len, state);
	return __mbsrtowcs_chk(dst, src, len, state, __ember_wlen1(dst));
}

__ember_checked size_t mbsnrtowcs(wchar_t *__restrict dst, const char **__restrict src, size_t nms,
                                  size_t len, mbstate_t *__restrict state)
{
	/* nms limits the source bytes read, not what is written, so only len is tested against dst. */
	if (__ember_fits(len, 1, __ember_wlen1(dst)))
		return __ember_mbsnrtowcs(dst, src, nms, len, state);
	return __mbsnrtowcs_chk(dst, src, nms, len, state, __ember_wlen1(dst));
}

__ember_checked size_t wcsrtombs(char *__restrict dst, const wchar_t **__restrict src, size_t len,
                                 mbstate_t *__restrict state)
{
	/* len limits the bytes written to dst, so it is compared with the byte size directly, with no
	   division by sizeof(wchar_t). */
	if (__ember_fits(len, 1, __ember_size1(dst)))
		return __ember_wcsrtombs(dst, src, len, state);
	return __wcsrtombs_chk(dst, src, len, state, __ember_size1(dst));
}

__ember_checked size_t wcsnrtombs(char *__restrict dst, const wchar_t **__restrict src, size_t nwc,
                                  size_t len, mbstate_t *__restrict state)
{
	if (__ember_fits(len, 1, __ember_size1(dst)))
		return __ember_wcsnrtombs(dst, src, nwc, len, state);
	return __wcsnrtombs_chk(dst, src, nwc, len, state, __ember_size1(dst));
}
#endif

#ifdef __cplusplus
}
#endif

#endif
