/* bits/stdio_fortify.h: the checked forms of stdio.h (see bits/fortify.h). */
#ifndef _BITS_STDIO_FORTIFY_H
#define _BITS_STDIO_FORTIFY_H

#include <bits/fortify.h>
#include <bits/va_list.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Only its pointer is used here, so the stream's layout stays out of these headers. */
struct __stream;

/* The formatting forms take a flag, nonzero from level 2 on, and the buffer forms the size
   of the destination object; they fail when the text, or the size passed, exceeds it. With
   the flag, a format that holds %n must not lie in writable memory, where an overflow
   elsewhere could have put it. */
int __sprintf_chk(char *buf, int flag, size_t buf_size, const char *format, ...);
int __snprintf_chk(char *buf, size_t n, int flag, size_t buf_size, const char *format, ...);
int __vsprintf_chk(char *buf, int flag, size_t buf_size, const char *format, va_list ap);
int __vsnprintf_chk(char *buf, size_t n, int flag, size_t buf_size, const char *format, va_list ap);
int __printf_chk(int flag, const char *format, ...);
int __fprintf_chk(struct __stream *stream, int flag, const char *format, ...);
int __vprintf_chk(int flag, const char *format, va_list ap);
int __vfprintf_chk(struct __stream *stream, int flag, const char *format, va_list ap);
int __dprintf_chk(int fd, int flag, const char *format, ...);
int __vdprintf_chk(int fd, int flag, const char *format, va_list ap);
int __asprintf_chk(char **out, int flag, const char *format, ...);
int __vasprintf_chk(char **out, int flag, const char *format, va_list ap);
char *__fgets_chk(char *destination, size_t destination_size, int size, struct __stream *stream);
size_t __fread_chk(void *destination, size_t destination_size, size_t size, size_t nmemb,
                   struct __stream *stream);
char *__fgets_unlocked_chk(char *destination, size_t destination_size, int size, struct __stream *stream);
size_t __fread_unlocked_chk(void *destination, size_t destination_size, size_t size, size_t nmemb,
                            struct __stream *stream);

#if __EMBER_FORTIFY
/* The flag is 0 at level 1 and 1 from level 2 on, and from level 2 the size is that of the member.
   So for struct { char name[8]; int id; } s, sprintf into s.name is held to 8 bytes at level 2 but
   to the rest of s at level 1. */
__ember_checked int sprintf(char *__restrict buf, const char *__restrict format, ...)
{
	return __builtin___sprintf_chk(buf, __EMBER_FORTIFY > 1, __ember_size1(buf), format,
	                               __builtin_va_arg_pack());
}

/* Besides the text, the limit n itself must fit: with char buf[16], snprintf(buf, 32, ...) passes
   32 against a size of 16 and fails even when the text is short. */
__ember_checked int snprintf(char *__restrict buf, size_t n, const char *__restrict format, ...)
{
	return __builtin___snprintf_chk(buf, n, __EMBER_FORTIFY > 1, __ember_size1(buf), format,
	                                __builtin_va_arg_pack());
}

__ember_checked int vsprintf(char *__restrict buf, const char *__restrict format, va_list ap)
{
	return __builtin___vsprintf_chk(buf, __EMBER_FORTIFY > 1, __ember_size1(buf), format, ap);
}

__ember_checked int vsnprintf(char *__restrict buf, size_t n, const char *__restrict format, va_list ap)
{
	return __builtin___vsnprintf_chk(buf, n, __EMBER_FORTIFY > 1, __ember_size1(buf), format, ap);
}

/* The stream forms have no buffer to check: only level 2's format check is left. */
#if __EMBER_FORTIFY > 1
__ember_checked int printf(const char *__restrict format, ...)
{
	/* The flag is a constant 1 because this block is compiled only from level 2 on; there is no
	   destination size to pass. */
	return __builtin___printf_chk(1, format, __builtin_va_arg_pack());
}

__ember_checked int fprintf(struct __stream *__restrict stream, const char *__restrict format, ...)
{
	return __builtin___fprintf_chk(stream, 1, format, __builtin_va_arg_pack());
}

__ember_checked int vprintf(const char *__restrict format, va_list ap)
{
	return __builtin___vprintf_chk(1, format, ap);
}

__ember_checked int vfprintf(struct __stream *__restrict stream, const char *__restrict format, va_list ap)
{
	return __builtin___vfprintf_chk(stream, 1, format, ap);
}

/* The dprintf and asprintf families call the library's checked forms directly rather than a
   compiler builtin, so every call reaches the format check. */
__ember_checked int dprintf(int fd, const char *__restrict format, ...)
{
	return __dprintf_chk(fd, 1, format, __builtin_va_arg_pack());
}

__ember_checked int vdprintf(int fd, const char *__restrict format, va_list ap)
{
	return __vdprintf_chk(fd, 1, format, ap);
}

/* The output buffer is allocated by the call, so there is no destination size, only the flag. */
__ember_checked int asprintf(char **__restrict out, const char *__restrict format, ...)
{
	return __asprintf_chk(out, 1, format, __builtin_va_arg_pack());
}

__ember_checked int vasprintf(char **__restrict out, const char *__restrict format, va_list ap)
{
	return __vasprintf_chk(out, 1, format, ap);
}
#endif

/* Second names bound to the library's symbols, so the wrappers below reach the real functions
   instead of expanding into themselves. */
char *__ember_fgets(char *, int, struct __stream *) __asm__("fgets");
size_t __ember_fread(void *, size_t, size_t, struct __stream *) __asm__("fread");
char *__ember_fgets_unlocked(char *, int, struct __stream *) __asm__("fgets_unlocked");
size_t __ember_fread_unlocked(void *, size_t, size_t, struct __stream *) __asm__("fread_unlocked");

__ember_checked char *fgets(char *__restrict destination, int size, struct __stream *__restrict stream)
{
	/* fgets writes a string, so the member's size is used from level 2 on. A constant negative
	   size converts to a huge unsigned value and never counts as fitting. */
	if (__ember_fits(size, 1, __ember_size1(destination)))
		return __ember_fgets(destination, size, stream);
	return __fgets_chk(destination, __ember_size1(destination), size, stream);
}

__ember_checked size_t fread(void *__restrict destination, size_t size, size_t nmemb,
                             struct __stream *__restrict stream)
{
	/* The fit test divides the object size by size, so size must be a known nonzero constant. With
	   char buf[100], fread(buf, 4, 25, f) fits, since 100 / 4 is 25, while fread(buf, 4, 30, f)
	   goes to __fread_chk with 100. */
	if (__builtin_constant_p(size) && size != 0 && __ember_fits(nmemb, size, __ember_size0(destination)))
		return __ember_fread(destination, size, nmemb, stream);
	/* With a variable size the test above is skipped; an unknown object size still leaves nothing
	   to check, so the plain call is made. */
	if (__ember_size0(destination) == (size_t)-1)
		return __ember_fread(destination, size, nmemb, stream);
	/* Reads are raw bytes, so the whole object's size is passed rather than the member's. */
	return __fread_chk(destination, __ember_size0(destination), size, nmemb, stream);
}

/* The same choices as fgets and fread, made on the unlocked symbols. */
__ember_checked char *fgets_unlocked(char *__restrict destination, int size, struct __stream *__restrict stream)
{
	if (__ember_fits(size, 1, __ember_size1(destination)))
		return __ember_fgets_unlocked(destination, size, stream);
	return __fgets_unlocked_chk(destination, __ember_size1(destination), size, stream);
}

__ember_checked size_t fread_unlocked(void *__restrict destination, size_t size, size_t nmemb,
                                      struct __stream *__restrict stream)
{
	if (__builtin_constant_p(size) && size != 0 && __ember_fits(nmemb, size, __ember_size0(destination)))
		return __ember_fread_unlocked(destination, size, nmemb, stream);
	if (__ember_size0(destination) == (size_t)-1)
		return __ember_fread_unlocked(destination, size, nmemb, stream);
	return __fread_unlocked_chk(destination, __ember_size0(destination), size, nmemb, stream);
}
#endif

#ifdef __cplusplus
}
#endif

#endif
