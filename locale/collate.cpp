// collate.cpp: collation of byte strings, which in the built-in locale is by byte value.
#include <string.h>

extern "C" {

int strcoll(const char *a, const char *b)
{
	return strcmp(a, b);
}

size_t strxfrm(char *dst, const char *src, size_t n)
{
	size_t len = strlen(src);
	if (len < n)
		memcpy(dst, src, len + 1);
	return len;
}

int strcoll_l(const char *a, const char *b, locale_t)
{
	return strcmp(a, b);
}

size_t strxfrm_l(char *dst, const char *src, size_t n, locale_t)
{
	return strxfrm(dst, src, n);
}

}
