// stream.cpp: the checked forms of the stream reads into a caller's buffer.
#include <stdio.h>
#include <bits/stdio_fortify.h>

extern "C" {

char *__fgets_chk(char *destination, size_t destination_size, int size, FILE *stream)
{
	if (size > 0 && static_cast<size_t>(size) > destination_size)
		__chk_fail();
	return fgets(destination, size, stream);
}

size_t __fread_chk(void *destination, size_t destination_size, size_t size, size_t nmemb, FILE *stream)
{
	size_t bytes;
	if (__builtin_mul_overflow(size, nmemb, &bytes) || bytes > destination_size)
		__chk_fail();
	return fread(destination, size, nmemb, stream);
}

}
