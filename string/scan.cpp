// scan.cpp: string length and single-byte searches.
#include <string.h>

extern "C" {

size_t strlen(const char *s)
{
	const char *p = s;
	while (*p)
		p++;
	return p - s;
}

size_t strnlen(const char *s, size_t max)
{
	size_t n = 0;
	while (n < max && s[n])
		n++;
	return n;
}

// The terminator takes part in both searches, so looking for 0 finds it.
char *strchr(const char *s, int c)
{
	for (;; s++) {
		if (*s == static_cast<char>(c))
			return const_cast<char *>(s);
		if (!*s)
			return nullptr;
	}
}

char *strrchr(const char *s, int c)
{
	const char *last = nullptr;
	for (;; s++) {
		if (*s == static_cast<char>(c))
			last = s;
		if (!*s)
			return const_cast<char *>(last);
	}
}

}
