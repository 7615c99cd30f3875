/* bits/fcntl_fortify.h: the checked forms of fcntl.h (see bits/fortify.h): open and openat
   that create a file need its mode. */
#ifndef _BITS_FCNTL_FORTIFY_H
#define _BITS_FCNTL_FORTIFY_H

#include <bits/fortify.h>

#ifdef __cplusplus
extern "C" {
#endif

/* open and openat called without a mode; they fail for flags that create a file. */
int __open_2(const char *path, int flags);
int __openat_2(int dirfd, const char *path, int flags);

#if __EMBER_FORTIFY
int __ember_open(const char *, int, ...) __asm__("open");
int __ember_openat(int, const char *, int, ...) __asm__("openat");
void __ember_open_extra(void) __attribute__((__error__("open and openat take at most one argument after the flags")));
void __ember_open_mode(void) __attribute__((__error__("open and openat with O_CREAT or O_TMPFILE need the mode argument")));

#define __ember_creates(flags) (((flags) & O_CREAT) || ((flags) & O_TMPFILE) == O_TMPFILE)

__ember_checked int open(const char *path, int flags, ...)
{
	if (__builtin_va_arg_pack_len() > 1)
		__ember_open_extra();
	if (__builtin_va_arg_pack_len() == 0) {
		if (!__builtin_constant_p(flags))
			return __open_2(path, flags);
		if (__ember_creates(flags))
			__ember_open_mode();
	}
	return __ember_open(path, flags, __builtin_va_arg_pack());
}

__ember_checked int openat(int dirfd, const char *path, int flags, ...)
{
	if (__builtin_va_arg_pack_len() > 1)
		__ember_open_extra();
	if (__builtin_va_arg_pack_len() == 0) {
		if (!__builtin_constant_p(flags))
			return __openat_2(dirfd, path, flags);
		if (__ember_creates(flags))
			__ember_open_mode();
	}
	return __ember_openat(dirfd, path, flags, __builtin_va_arg_pack());
}
#endif

#ifdef __cplusplus
}
#endif

#endif
