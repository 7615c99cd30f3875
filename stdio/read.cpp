// read.cpp: buffered reading of streams and pushback.
#include <stdio.h>
#include <errno.h>
#include <string.h>
#include <unistd.h>
#include "stdio/stream.h"

namespace ember {

int stream_get_byte_slow(stream *s)
{
	unsigned char c;
	return stream_read(&c, 1, s) ? c : EOF;
}

// With nothing buffered the input may start anywhere in the area, so the whole area is room.
bool stream_give_back(stream *s, const void *bytes, size_t count)
{
	if (s->pending_count)
		return false;
	unsigned char *at = s->unread_count ? s->read_pos : s->buffer + STREAM_PUSHBACK_ROOM + s->buffer_size;
	if (count > static_cast<size_t>(at - s->buffer))
		return false;
	s->read_pos = at - count;
	memcpy(s->read_pos, bytes, count);
	s->unread_count += count;
	return true;
}

}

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
		ssize_t n = stream_io_read(s, into, refill ? s->buffer_size : count);
		if (n < 0) {
			// An empty non-blocking descriptor (EAGAIN) and a signal the program asked to be
			// interrupted by (EINTR) end the call too: retrying would spin or never time out.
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
	if (!element_bytes(size, nmemb, s, count))
		return 0;
	// Wholly buffered: stream_read would copy just these bytes (nothing is pending while
	// input is buffered), and every element is whole.
	if (count - 1 < s->unread_count) {
		memcpy(destination, s->read_pos, count);
		s->read_pos += count;
		s->unread_count -= count;
		return nmemb;
	}
	bool failed_before = s->failed;
	size_t stored = stream_read(destination, count, s);
	// A part of an element is not counted, so when the read fails it goes back for the next
	// call (after a signal, say).
	if (size_t part = stored % size; part && s->failed && !failed_before)
		stream_give_back(s, static_cast<unsigned char *>(destination) + stored - part, part);
	return stored / size;
}

int fgetc(FILE *s)
{
	return stream_get_byte(s);
}

int getc(FILE *s)
{
	return stream_get_byte(s);
}

int getchar(void)
{
	return stream_get_byte(stdin);
}

int fgetc_unlocked(FILE *) __attribute__((alias("fgetc")));
int getc_unlocked(FILE *) __attribute__((alias("getc")));
int getchar_unlocked(void) __attribute__((alias("getchar")));
size_t fread_unlocked(void *, size_t, size_t, FILE *) __attribute__((alias("fread")));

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
