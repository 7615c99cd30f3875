// assert.cpp: the report of a failed assertion.
#include <assert.h>
#include <stdio.h>
#include <stdlib.h>

extern "C" void assertion_failed(const char *expression, const char *file, unsigned line)
{
	// stderr is unbuffered: abort flushes nothing, so anything buffered would be lost.
	fprintf(stderr, "Assertion %s failed, file %s, line %u\n", expression, file, line);
	abort();
}
