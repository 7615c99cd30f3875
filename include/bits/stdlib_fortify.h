/* bits/stdlib_fortify.h: the checked form of stdlib.h (see bits/fortify.h). */
#ifndef _BITS_STDLIB_FORTIFY_H
#define _BITS_STDLIB_FORTIFY_H

#include <bits/fortify.h>
#include <bits/wchar_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Fails when the caller's buffer holds less than PATH_MAX bytes, which realpath may fill. */
char *__realpath_chk(const char *path, char *resolved, size_t resolved_size);
/* These take the destination's size last (mbstowcs in wide characters) and fail when the
   call would pass it; wctomb needs room for one character. */
int __ptsname_r_chk(int fd, char *buffer, size_t size, size_t buffer_size);
int __wctomb_chk(char *s, wchar_t wc, size_t s_size);
size_t __mbstowcs_chk(wchar_t *dst, const char *src, size_t n, size_t dst_len);
size_t __wcstombs_chk(char *dst, const wchar_t *src, size_t n, size_t dst_size);

#if __EMBER_FORTIFY
/* The sizes of allocated blocks, for the checks of the other headers. */
void *malloc(size_t n) __attribute__((__alloc_size__(1)));
void *realloc(void *p, size_t n) __attribute__((__alloc_size__(2)));
void *calloc(size_t count, size_t size) __attribute__((__alloc_size__(1, 2)));
void *malloc_zeroed(size_t n) __attribute__((__alloc_size__(1)));

char *__ember_realpath(const char *, char *) __asm__("realpath");

__ember_checked char *realpath(const char *__restrict path, char *__restrict resolved)
{
	if (__ember_size1(resolved) == (size_t)-1)
		return __ember_realpath(path, resolved);
	return __realpath_chk(path, resolved, __ember_size1(resolved));
}

int __ember_ptsname_r(int, char *, size_t) __asm__("ptsname_r");
int __ember_wctomb(char *, wchar_t) __asm__("wctomb");
size_t __ember_mbstowcs(wchar_t *, const char *, size_t) __asm__("mbstowcs");
size_t __ember_wcstombs(char *, const wchar_t *, size_t) __asm__("wcstombs");

__ember_checked int ptsname_r(int fd, char *buffer, size_t size)
{
	if (__ember_fits(size, 1, __ember_size1(buffer)))
		return __ember_ptsname_r(fd, buffer, size);
	return __ptsname_r_chk(fd, buffer, size, __ember_size1(buffer));
}

/* A null s asks only whether the encoding keeps state; its size is unknown. */
__ember_checked int wctomb(char *s, wchar_t wc)
{
	if (__ember_fits(1, 1, __ember_size1(s)))
		return __ember_wctomb(s, wc);
	return __wctomb_chk(s, wc, __ember_size1(s));
}

__ember_checked size_t mbstowcs(wchar_t *__restrict dst, const char *__restrict src, size_t n)
{
	if (__ember_fits(n, sizeof(wchar_t), __ember_size1(dst)))
		return __ember_mbstowcs(dst, src, n);
	return __mbstowcs_chk(dst, src, n, __ember_size1(dst) / sizeof(wchar_t));
}

__ember_checked size_t wcstombs(char *__restrict dst, const wchar_t *__restrict src, size_t n)
{
	if (__ember_fits(n, 1, __ember_size1(dst)))
		return __ember_wcstombs(dst, src, n);
	return __wcstombs_chk(dst, src, n, __ember_size1(dst));
}
#endif

#ifdef __cplusplus
}
#endif

#endif
