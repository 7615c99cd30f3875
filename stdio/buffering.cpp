// buffering.cpp: choosing how a stream buffers. The stream always keeps its own buffer: a
// buffer the caller offers is not used, only the mode it asks for.
#include <stdio.h>
#include <errno.h>
#include "stdio/stream.h"

using namespace ember;

extern "C" {

int setvbuf(FILE *s, char *, int mode, size_t)
{
	int internal;
	switch (mode) {
	case _IOFBF: internal = mode_full; break;
	case _IOLBF: internal = mode_line; break;
	case _IONBF: internal = mode_unbuffered; break;
	default:
		errno = EINVAL;
		return -1;
	}
	// Output already taken is written under the mode it was taken with.
	if (s->pending_count && stream_flush(s))
		return -1;
	s->buffer_mode = internal;
	return 0;
}

void setbuf(FILE *s, char *buffer)
{
	setvbuf(s, buffer, buffer ? _IOFBF : _IONBF, BUFSIZ);
}

void setlinebuf(FILE *s)
{
	setvbuf(s, nullptr, _IOLBF, 0);
}

}
