// fseek.cpp: the long-offset positioning functions, over the 64-bit ones.
#include <stdio.h>
#include <errno.h>
#include <limits.h>

extern "C" {

int fseek(FILE *s, long offset, int whence)
{
	return fseeko(s, offset, whence);
}

long ftell(FILE *s)
{
	off_t position = ftello(s);
	if (position > LONG_MAX) {
		errno = EOVERFLOW;
		return -1;
	}
	return static_cast<long>(position);
}

}
