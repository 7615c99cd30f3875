/* bits/stdlib_fortify.h: the checked form of stdlib.h (see bits/fortify.h). */
#ifndef _BITS_STDLIB_FORTIFY_H
#define _BITS_STDLIB_FORTIFY_H

#include <bits/fortify.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Fails when the caller's buffer holds less than PATH_MAX bytes, which realpath may fill. */
char *__realpath_chk(const char *path, char *resolved, size_t resolved_size);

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
#endif

#ifdef __cplusplus
}
#endif

#endif
