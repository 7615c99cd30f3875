// fseek.cpp: the long-offset positioning functions, over the 64-bit ones.
#include <stdio.h>
#include <errno.h>
#include <limits.h>

extern "C" {

// A move to a position a long cannot hold is undone and fails, as ftell could not report it.
int fseek(FILE *s, long offset, int whence)
{
	off_t before = whence == SEEK_SET ? 0 : ftello(s);
	if (before < 0 || fseeko(s, offset, whence) < 0)
		return -1;
	if (whence != SEEK_SET && ftello(s) > LONG_MAX) {
		fseeko(s, before, SEEK_SET);
		errno = EOVERFLOW;
		return -1;
	}
	return 0;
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
