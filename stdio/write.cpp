// write.cpp: buffered writing and flushing of streams.
#include <stdio.h>
#include <errno.h>
#include <string.h>
#include <unistd.h>
#include "stdio/stream.h"

namespace ember {

int stream_flush(stream *s)
{
	if (s->unread_count)
		return fseeko(s, 0, SEEK_CUR);
	unsigned char *p = s->buffer;
	while (s->pending_count) {
		ssize_t n = stream_io_write(s, p, s->pending_count);
		if (n > 0) {
			p += n;
			s->pending_count -= n;
			continue;
		}
		// A descriptor that is full (EAGAIN) or a signal (EINTR) ends the flush too: retrying
		// would spin, or never let the program's timeout through.
		if (n < 0)
			s->failed = 1;
		else
			s->at_end = 1;
		// The next flush starts at the front of the buffer, so what is still
		// unwritten has to be there, ahead of anything buffered later.
		if (p != s->buffer)
			memmove(s->buffer, p, s->pending_count);
		return -1;
	}
	return 0;
}

size_t stream_buffer_write(const unsigned char *source, size_t count, stream *s)
{
	size_t total = 0;
	while (count) {
		if (s->unread_count || s->pending_count >= s->buffer_size ||
		    (s->pending_count && count >= s->buffer_size)) {
			if (stream_flush(s))
				return total;
		}
		size_t n;
		if (count >= s->buffer_size) {
			ssize_t written = stream_io_write(s, source, count);
			if (written < 0) {
				s->failed = 1;
				return total;
			}
			if (written == 0) {
				s->at_end = 1;
				return total;
			}
			n = written;
		} else {
			n = s->buffer_size - s->pending_count;
			if (n > count)
				n = count;
			memcpy(s->buffer + s->pending_count, source, n);
			s->pending_count += n;
		}
		source += n;
		total += n;
		count -= n;
	}
	return total;
}

// A stream that flushes as it writes (line-buffered or unbuffered) tells the caller what
// reached the descriptor: when the flush fails, the bytes of this request still pending are
// given up, so that a caller who writes them again writes them once. Output pending from
// before the request stays.
static size_t give_up_unwritten(stream *s, size_t accepted)
{
	size_t kept = s->pending_count < accepted ? s->pending_count : accepted;
	s->pending_count -= kept;
	return accepted - kept;
}

int stream_put_byte_slow(unsigned char byte, stream *s)
{
	return stream_write(&byte, 1, s) ? byte : EOF;
}

}

using namespace ember;

extern "C" {

size_t stream_write(const void *source, size_t count, FILE *s)
{
	const unsigned char *p = static_cast<const unsigned char *>(source);
	if (!count)
		return 0;
	if (__builtin_expect(s->buffer_mode == mode_probe, 0)) {
		// A terminal answers the request; a file or pipe fails it with ENOTTY, which the
		// write must not leave behind.
		int saved = errno;
		s->buffer_mode = isatty(s->descriptor) ? mode_line : mode_full;
		errno = saved;
	}
	if (s->buffer_mode == mode_full)
		return stream_buffer_write(p, count, s);
	if (s->buffer_mode == mode_line) {
		const void *newline = memrchr(p, '\n', count);
		if (!newline)
			return stream_buffer_write(p, count, s);
		size_t head = static_cast<const unsigned char *>(newline) - p + 1;
		size_t accepted = stream_buffer_write(p, head, s);
		if (accepted < head || stream_flush(s))
			return give_up_unwritten(s, accepted);
		if (head == count)
			return head;
		return head + stream_buffer_write(p + head, count - head, s);
	}
	size_t accepted = stream_buffer_write(p, count, s);
	if (accepted < count || stream_flush(s))
		return give_up_unwritten(s, accepted);
	return count;
}

} // extern "C"

bool ember::element_bytes(size_t size, size_t nmemb, stream *s, size_t &count)
{
	if (!__builtin_mul_overflow(size, nmemb, &count))
		return true;
	s->failed = 1;
	errno = EOVERFLOW;
	return false;
}

extern "C" {

size_t fwrite(const void *source, size_t size, size_t nmemb, FILE *s)
{
	size_t count;
	if (!size)
		return 0;
	if (!element_bytes(size, nmemb, s, count))
		return 0;
	// Fits a fully buffered stream that holds no input: stream_buffer_write would only copy it.
	if (s->buffer_mode == mode_full && !s->unread_count && count < s->buffer_size &&
	    count <= s->buffer_size - s->pending_count) {
		memcpy(s->buffer + s->pending_count, source, count);
		s->pending_count += count;
		return nmemb;
	}
	return stream_write(source, count, s) / size;
}

int fflush(FILE *s)
{
	if (s)
		return stream_flush(s);
	int result = 0;
	for (stream *t = stream_list_anchor.forward_link; t != &stream_list_anchor; t = t->forward_link)
		if (t->pending_count)
			result |= stream_flush(t);
	return result;
}

size_t fwrite_unlocked(const void *, size_t, size_t, FILE *) __attribute__((alias("fwrite")));
int fflush_unlocked(FILE *) __attribute__((alias("fflush")));

}
