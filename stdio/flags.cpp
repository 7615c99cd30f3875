// flags.cpp: a stream's descriptor and its end-of-file and error flags.
#include <stdio.h>
#include <stddef.h>
#include "stdio/stream.h"

// The flag bytes must stay adjacent, at_end first at an even offset, or clearerr's two-byte memset
// would hit another field.
static_assert(offsetof(stream, failed) == offsetof(stream, at_end) + 1 && offsetof(stream, at_end) % 2 == 0,
              "clearerr clears both flags with one halfword store");

extern "C" {

int fileno(FILE *s)
{
	return s->descriptor;
}

int feof(FILE *s)
{
	return s->at_end;
}

int ferror(FILE *s)
{
	return s->failed;
}

void clearerr(FILE *s)
{
	__builtin_memset(&s->at_end, 0, 2);
}

// Each unlocked name is the same function under another symbol, as none of these takes a lock.
int fileno_unlocked(FILE *) __attribute__((alias("fileno")));
int feof_unlocked(FILE *) __attribute__((alias("feof")));
int ferror_unlocked(FILE *) __attribute__((alias("ferror")));
void clearerr_unlocked(FILE *) __attribute__((alias("clearerr")));

}
