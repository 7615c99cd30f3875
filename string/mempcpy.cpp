// mempcpy.cpp: memcpy that answers the end of the copy.
#include <string.h>

extern "C" void *mempcpy(void *dst, const void *src, size_t n)
{
	return static_cast<unsigned char *>(memcpy(dst, src, n)) + n;
}
