// memmem.cpp: substring search over memory and strings.
#include <string.h>

extern "C" {

void *memmem(const void *haystack, size_t hlen, const void *needle, size_t nlen)
{
	const unsigned char *h = static_cast<const unsigned char *>(haystack);
	const unsigned char *n = static_cast<const unsigned char *>(needle);
	if (nlen == 0)
		return const_cast<void *>(haystack);
	if (nlen > hlen)
		return nullptr;
	if (nlen == 1)
		return memchr(haystack, n[0], hlen);

	// Test the second byte first. When the first two needle bytes differ, a place whose byte
	// equals the second cannot start a match; when they are equal, one that differs cannot.
	// Either way a test tells something about the next place too, and the step skips it.
	unsigned char first = n[0], second = n[1];
	size_t miss = first == second ? 2 : 1;
	size_t fail = first == second ? 1 : 2;
	for (size_t k = 0; k <= hlen - nlen;) {
		if (h[k + 1] != second)
			k += miss;
		else if (memcmp(h + k + 2, n + 2, nlen - 2) == 0 && h[k] == first)
			return const_cast<unsigned char *>(h + k);
		else
			k += fail;
	}
	return nullptr;
}

char *strstr(const char *haystack, const char *needle)
{
	return static_cast<char *>(memmem(haystack, strlen(haystack), needle, strlen(needle)));
}

}
