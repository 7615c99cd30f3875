// seek.cpp: positioning streams; buffered input is accounted for, never re-read.
#include <stdio.h>
#include <unistd.h>
#include "stdio/stream.h"

using namespace ember;

extern "C" {

int fseeko(FILE *s, off_t offset, int whence)
{
	if (s->pending_count && stream_flush(s))
		return -1;
	if (whence == SEEK_CUR)
		offset -= s->unread_count;
	if (stream_io_seek(s, offset, whence) < 0) {
		s->failed = 1;
		return -1;
	}
	s->at_end = 0;
	s->unread_count = 0;
	return 0;
}

// Output pending on an append stream will land at the end of the file, wherever the
// descriptor stands now; the flush goes there anyway, so moving it there costs nothing.
off_t ftello(FILE *s)
{
	off_t position = stream_io_seek(s, 0, s->appending && s->pending_count ? SEEK_END : SEEK_CUR);
	if (position < 0) {
		s->failed = 1;
		return -1;
	}
	return position + s->pending_count - s->unread_count;
}

void rewind(FILE *s)
{
	if (fseeko(s, 0, SEEK_SET) == 0)
		s->failed = 0;
}

}
