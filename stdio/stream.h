// stream.h: the stream record behind FILE and the internals shared by the stream files.
#ifndef EMBER_STDIO_STREAM_H
#define EMBER_STDIO_STREAM_H

#include <stdio.h>

// Plain C on purpose: tests that inspect a stream's counts include this header too.
struct __stream {
	int descriptor;
	unsigned char at_end;
	unsigned char failed;
	unsigned char appending; /* the descriptor writes at the end of the file (O_APPEND) */
	struct __stream *back_link;
	struct __stream *forward_link;
	unsigned char *buffer;
	unsigned char *read_pos;
	unsigned int unread_count;
	unsigned int pending_count;
	unsigned int buffer_size;
	int buffer_mode;
	/* Where the bytes go when they are not a descriptor's (memory streams); null for the
	   descriptor itself. */
	const struct __stream_ops *ops;
	int child; /* popen: the process at the other end of the pipe */
};

enum {
	mode_unbuffered = 0,
	mode_line = 1,
	mode_full = 2,
	mode_probe = 3, /* line buffering for a terminal, full otherwise: asked at the first write */
};

enum {
	STREAM_PUSHBACK_ROOM = 32,
	STREAM_BUFFER_SIZE = 16384,
};

#ifdef __cplusplus
#include <unistd.h>

using stream = __stream;

// The four transfers behind a stream, as the descriptor calls have them: a byte count or -1
// with errno.
struct __stream_ops {
	ssize_t (*read)(stream *s, void *into, size_t count);
	ssize_t (*write)(stream *s, const void *from, size_t count);
	off_t (*seek)(stream *s, off_t offset, int whence);
	int (*close)(stream *s);
};

namespace ember {

// Circular list of open streams; new streams go right after the anchor.
extern stream stream_list_anchor;

int stream_flush(stream *s);

inline ssize_t stream_io_read(stream *s, void *into, size_t count)
{
	return s->ops ? s->ops->read(s, into, count) : read(s->descriptor, into, count);
}

inline ssize_t stream_io_write(stream *s, const void *from, size_t count)
{
	return s->ops ? s->ops->write(s, from, count) : write(s->descriptor, from, count);
}

inline off_t stream_io_seek(stream *s, off_t offset, int whence)
{
	return s->ops ? s->ops->seek(s, offset, whence) : lseek(s->descriptor, offset, whence);
}

inline int stream_io_close(stream *s)
{
	return s->ops ? s->ops->close(s) : close(s->descriptor);
}

// Allocates a stream whose buffer holds size bytes and which has room for extra bytes of its
// own between the record and the buffer, in the list; null with ENOMEM. Nothing is checked.
stream *stream_allocate(int fd, size_t size, size_t extra);

// The open flags a mode text asks for ("r", "w" or "a", then "+", "x", "e" in any order), or
// -1 with EINVAL.
int stream_open_flags(const char *mode);

// A new stream on the descriptor, in the list; null with ENOMEM. Nothing is checked.
stream *stream_create(int fd);

// The byte count of nmemb elements of size bytes for fread and fwrite; false, with the stream's
// error flag and EOVERFLOW, when it does not fit a size_t.
bool element_bytes(size_t size, size_t nmemb, stream *s, size_t &count);

size_t stream_buffer_write(const unsigned char *source, size_t count, stream *s);

// Puts bytes that a call took back in front of the stream's input, so that a call ending on
// an error or a signal loses nothing. False, with nothing changed, when they do not fit.
bool stream_give_back(stream *s, const void *bytes, size_t count);

// The byte paths of fgetc and fputc and their kin. A byte that the buffer alone can serve is
// taken or put right there; every other case goes through stream_read or stream_write, so
// that kernel calls, flags and buffering stay exactly theirs.
int stream_get_byte_slow(stream *s);
int stream_put_byte_slow(unsigned char byte, stream *s);

[[gnu::always_inline]] inline int stream_get_byte(stream *s)
{
	unsigned int unread = s->unread_count;
	unsigned char *p = s->read_pos;
	if (__builtin_expect(unread == 0, 0))
		return stream_get_byte_slow(s);
	int c = *p;
	s->read_pos = p + 1;
	s->unread_count = unread - 1;
	return c;
}

static_assert(STREAM_BUFFER_SIZE >= 2, "a single byte always goes through the buffer");

[[gnu::always_inline]] inline int stream_put_byte(int c, stream *s)
{
	unsigned char byte = static_cast<unsigned char>(c);
	// Where stream_write would only copy the byte: no input to give back, room in the
	// buffer (it is never smaller than two bytes, so one byte never bypasses it), and a
	// mode that does not flush after this byte.
	unsigned int pending = s->pending_count;
	if (__builtin_expect(!s->unread_count && pending < s->buffer_size &&
	                     (s->buffer_mode == mode_full || (s->buffer_mode == mode_line && byte != '\n')), 1)) {
		s->buffer[pending] = byte;
		s->pending_count = pending + 1;
		return byte;
	}
	return stream_put_byte_slow(byte, s);
}

}
#endif

#endif
