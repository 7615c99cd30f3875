// strdup.cpp: copies of strings in memory from the allocator.
#include <string.h>
#include <stdlib.h>

extern "C" {

char *strdup(const char *s)
{
	size_t n = strlen(s) + 1;
	char *copy = static_cast<char *>(malloc(n));
	if (copy)
		memcpy(copy, s, n);
	return copy;
}

char *strndup(const char *s, size_t n)
{
	size_t len = strnlen(s, n);
	char *copy = static_cast<char *>(malloc(len + 1));
	if (copy) {
		memcpy(copy, s, len);
		copy[len] = 0;
	}
	return copy;
}

}
