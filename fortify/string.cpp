// string.cpp: the checked forms of the string and memory functions.
#include <string.h>
#include <bits/string_fortify.h>

extern "C" {

// dst_size is the destination object's size in bytes; a copy of exactly dst_size bytes passes.
void *__memcpy_chk(void *dst, const void *src, size_t n, size_t dst_size)
{
	if (n > dst_size)
		__chk_fail();
	return memcpy(dst, src, n);
}

void *__memmove_chk(void *dst, const void *src, size_t n, size_t dst_size)
{
	if (n > dst_size)
		__chk_fail();
	return memmove(dst, src, n);
}

void *__memset_chk(void *p, int c, size_t n, size_t dst_size)
{
	if (n > dst_size)
		__chk_fail();
	return memset(p, c, n);
}

void *__mempcpy_chk(void *dst, const void *src, size_t n, size_t dst_size)
{
	if (n > dst_size)
		__chk_fail();
	return mempcpy(dst, src, n);
}

char *__stpcpy_chk(char *dst, const char *src, size_t dst_size)
{
	// The check counts the terminator: an 8-byte object takes a source of at most 7 characters, so
	// strlen 8 fails. The copy then moves n + 1 bytes in one call.
	size_t n = strlen(src);
	if (n >= dst_size)
		__chk_fail();
	memcpy(dst, src, n + 1);
	// This points at the copied terminator, as stpcpy's result does.
	return dst + n;
}

char *__strcpy_chk(char *dst, const char *src, size_t dst_size)
{
	// Shares the stpcpy form's length check and copy, then returns the start instead of the end.
	__stpcpy_chk(dst, src, dst_size);
	return dst;
}

// strncpy writes exactly n bytes, whatever the source's length.
char *__strncpy_chk(char *dst, const char *src, size_t n, size_t dst_size)
{
	if (n > dst_size)
		__chk_fail();
	return strncpy(dst, src, n);
}

char *__stpncpy_chk(char *dst, const char *src, size_t n, size_t dst_size)
{
	if (n > dst_size)
		__chk_fail();
	return stpncpy(dst, src, n);
}

// A destination without a terminator inside its object fails too: the copy would start past it.
char *__strcat_chk(char *dst, const char *src, size_t dst_size)
{
	// used is the current length, capped at the object's size. With no terminator inside dst_size,
	// used equals dst_size, the room is 0 and any source fails. For example, size 10 with used 4
	// leaves 6, which fits up to 5 characters plus the terminator.
	size_t used = strnlen(dst, dst_size);
	if (strlen(src) >= dst_size - used)
		__chk_fail();
	return strcat(dst, src);
}

char *__strncat_chk(char *dst, const char *src, size_t n, size_t dst_size)
{
	size_t used = strnlen(dst, dst_size);
	// strncat appends at most n characters plus a terminator, so only the first n characters of
	// src count against the room.
	if (strnlen(src, n) >= dst_size - used)
		__chk_fail();
	return strncat(dst, src, n);
}

size_t __strlcpy_chk(char *dst, const char *src, size_t size, size_t dst_size)
{
	// strlcpy and strlcat write at most size bytes, so only size is compared, never the source's
	// length.
	if (size > dst_size)
		__chk_fail();
	return strlcpy(dst, src, size);
}

size_t __strlcat_chk(char *dst, const char *src, size_t size, size_t dst_size)
{
	if (size > dst_size)
		__chk_fail();
	return strlcat(dst, src, size);
}

}
