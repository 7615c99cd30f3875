/* bits/string_fortify.h: the checked forms of string.h (see bits/fortify.h). */
#ifndef _BITS_STRING_FORTIFY_H
#define _BITS_STRING_FORTIFY_H

#include <bits/fortify.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Each takes the size of the destination object last and fails when the call would pass it. */
void *__memcpy_chk(void *dst, const void *src, size_t n, size_t dst_size);
void *__memmove_chk(void *dst, const void *src, size_t n, size_t dst_size);
void *__memset_chk(void *p, int c, size_t n, size_t dst_size);
void *__mempcpy_chk(void *dst, const void *src, size_t n, size_t dst_size);
char *__strcpy_chk(char *dst, const char *src, size_t dst_size);
char *__stpcpy_chk(char *dst, const char *src, size_t dst_size);
char *__strncpy_chk(char *dst, const char *src, size_t n, size_t dst_size);
char *__stpncpy_chk(char *dst, const char *src, size_t n, size_t dst_size);
char *__strcat_chk(char *dst, const char *src, size_t dst_size);
char *__strncat_chk(char *dst, const char *src, size_t n, size_t dst_size);
size_t __strlcpy_chk(char *dst, const char *src, size_t size, size_t dst_size);
size_t __strlcat_chk(char *dst, const char *src, size_t size, size_t dst_size);

#if __EMBER_FORTIFY
/* The compiler's own checked forms call the __*_chk functions above when they cannot decide. */
__ember_checked void *memcpy(void *__restrict dst, const void *__restrict src, size_t n)
{
	/* The memory functions check against the whole object, since they copy raw bytes that may run
	   across members. A copy the compiler proves fits, or whose destination size it cannot tell,
	   stays the plain call. */
	return __builtin___memcpy_chk(dst, src, n, __ember_size0(dst));
}

__ember_checked void *memmove(void *dst, const void *src, size_t n)
{
	return __builtin___memmove_chk(dst, src, n, __ember_size0(dst));
}

__ember_checked void *memset(void *p, int c, size_t n)
{
	return __builtin___memset_chk(p, c, n, __ember_size0(p));
}

__ember_checked void *mempcpy(void *__restrict dst, const void *__restrict src, size_t n)
{
	/* mempcpy returns dst + n rather than dst; the check is the same as memcpy's. */
	return __builtin___mempcpy_chk(dst, src, n, __ember_size0(dst));
}

__ember_checked char *strcpy(char *__restrict dst, const char *__restrict src)
{
	/* The string functions use the member's size from level 2 on, so strcpy into an 8-byte char
	   member of a larger struct is held to 8 bytes rather than to the end of the struct. */
	return __builtin___strcpy_chk(dst, src, __ember_size1(dst));
}

__ember_checked char *stpcpy(char *__restrict dst, const char *__restrict src)
{
	return __builtin___stpcpy_chk(dst, src, __ember_size1(dst));
}

__ember_checked char *strncpy(char *__restrict dst, const char *__restrict src, size_t n)
{
	/* strncpy and stpncpy write n bytes, padding with nulls, so a call whose n is above the
	   destination size passes it even when the source is short. */
	return __builtin___strncpy_chk(dst, src, n, __ember_size1(dst));
}

__ember_checked char *stpncpy(char *__restrict dst, const char *__restrict src, size_t n)
{
	return __builtin___stpncpy_chk(dst, src, n, __ember_size1(dst));
}

__ember_checked char *strcat(char *__restrict dst, const char *__restrict src)
{
	return __builtin___strcat_chk(dst, src, __ember_size1(dst));
}

__ember_checked char *strncat(char *__restrict dst, const char *__restrict src, size_t n)
{
	return __builtin___strncat_chk(dst, src, n, __ember_size1(dst));
}

/* Not routed through a compiler builtin: these are bound to the library's symbols and chosen by
   __ember_fits, as the other headers do. */
size_t __ember_strlcpy(char *, const char *, size_t) __asm__("strlcpy");
size_t __ember_strlcat(char *, const char *, size_t) __asm__("strlcat");

__ember_checked size_t strlcpy(char *__restrict dst, const char *__restrict src, size_t size)
{
	/* size is the bound the caller claims for dst. With char d[8], strlcpy(d, s, sizeof d) fits
	   and stays plain. strlcpy(d, s, 16) goes to __strlcpy_chk with 8 and fails. A variable size
	   goes there to be checked at run time. */
	if (__ember_fits(size, 1, __ember_size1(dst)))
		return __ember_strlcpy(dst, src, size);
	return __strlcpy_chk(dst, src, size, __ember_size1(dst));
}

__ember_checked size_t strlcat(char *__restrict dst, const char *__restrict src, size_t size)
{
	if (__ember_fits(size, 1, __ember_size1(dst)))
		return __ember_strlcat(dst, src, size);
	return __strlcat_chk(dst, src, size, __ember_size1(dst));
}
#endif

#ifdef __cplusplus
}
#endif

#endif
