// read.cpp: buffered reading of streams and pushback.
#include <stdio.h>
#include <errno.h>
#include <string.h>
#include <unistd.h>
#include "stdio/stream.h"

using namespace ember;

extern "C" {

size_t stream_read(void *destination, size_t count, FILE *s)
{
	unsigned char *d = static_cast<unsigned char *>(destination);
	size_t total = 0;
	if (!count)
		return 0;
	// Buffered input must never land on output that is still waiting.
	if (s->pending_count && stream_flush(s))
		return 0;
	while (count) {
		if (s->unread_count) {
			size_t n = s->unread_count < count ? s->unread_count : count;
			memcpy(d, s->read_pos, n);
			s->read_pos += n;
			s->unread_count -= n;
			d += n;
			total += n;
			count -= n;
			continue;
		}
		bool refill = count < s->buffer_size;
		unsigned char *into = refill ? s->buffer + STREAM_PUSHBACK_ROOM : d;
		ssize_t n = read(s->descriptor, into, refill ? s->buffer_size : count);
		if (n < 0) {
			// An empty non-blocking descriptor (EAGAIN) ends the call rather than spinning.
			if (errno == EINTR)
				continue;
			s->failed = 1;
			break;
		}
		if (n == 0) {
			s->at_end = 1;
			break;
		}
		if (refill) {
			s->read_pos = into;
			s->unread_count = n;
		} else {
			d += n;
			total += n;
			count -= n;
		}
	}
	return total;
}

size_t fread(void *destination, size_t size, size_t nmemb, FILE *s)
{
	size_t count;
	if (!size)
		return 0;
	if (__builtin_mul_overflow(size, nmemb, &count)) {
		s->failed = 1;
		errno = EOVERFLOW;
		return 0;
	}
	return stream_read(destination, count, s) / size;
}

int fgetc(FILE *s)
{
	if (s->unread_count) {
		s->unread_count--;
		return *s->read_pos++;
	}
	unsigned char c;
	return stream_read(&c, 1, s) ? c : EOF;
}

int getc(FILE *s)
{
	return fgetc(s);
}

int getchar(void)
{
	return fgetc(stdin);
}

int ungetc(int c, FILE *s)
{
	// EOF is refused rather than stored as 255: its result could not tell the two apart.
	if (c == EOF || s->pending_count || s->read_pos <= s->buffer)
		return EOF;
	*--s->read_pos = static_cast<unsigned char>(c);
	s->unread_count++;
	return c;
}

}
