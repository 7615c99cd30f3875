// unlocked.cpp: the checked forms of the stream reads that skip the stream's lock.
#include <stdio.h>
#include <bits/stdio_fortify.h>

extern "C" {

char *__fgets_unlocked_chk(char *destination, size_t destination_size, int size, FILE *stream)
{
	if (size > 0 && static_cast<size_t>(size) > destination_size)
		__chk_fail();
	return fgets_unlocked(destination, size, stream);
}

size_t __fread_unlocked_chk(void *destination, size_t destination_size, size_t size, size_t nmemb,
                            FILE *stream)
{
	size_t bytes;
	if (__builtin_mul_overflow(size, nmemb, &bytes) || bytes > destination_size)
		__chk_fail();
	return fread_unlocked(destination, size, nmemb, stream);
}

}
