// memstream.cpp: streams over memory: fmemopen on the caller's buffer (or one of its own) and
// open_memstream on a buffer that grows and is handed to the caller.
#include <stdio.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include "stdio/stream.h"

using namespace ember;

namespace {

// Memory streams buffer like any other, in a smaller buffer: their transfers are copies.
constexpr size_t memory_buffer_size = 1024;

// Kept between the record and its buffer. length is the current size of the contents; for
// open_memstream data grows, and the caller's two variables are kept up to date.
struct memory {
	unsigned char *data;
	size_t capacity;
	size_t length;
	size_t position;
	char **published_data;
	size_t *published_size;
	int access; // O_RDONLY, O_WRONLY or O_RDWR, as the mode asked
};

memory &memory_of(stream *s)
{
	return *reinterpret_cast<memory *>(s + 1);
}

ssize_t memory_read(stream *s, void *into, size_t count)
{
	memory &m = memory_of(s);
	if (m.access == O_WRONLY) {
		errno = EBADF;
		return -1;
	}
	size_t left = m.position < m.length ? m.length - m.position : 0;
	if (count > left)
		count = left;
	memcpy(into, m.data + m.position, count);
	m.position += count;
	return static_cast<ssize_t>(count);
}

// Bytes past the capacity are refused: the flush that carries them fails with ENOSPC. Contents
// that grow are kept terminated while there is room, so the buffer reads as a string.
ssize_t fixed_write(stream *s, const void *from, size_t count)
{
	memory &m = memory_of(s);
	if (m.access == O_RDONLY) {
		errno = EBADF;
		return -1;
	}
	if (s->appending)
		m.position = m.length;
	size_t room = m.capacity - m.position;
	if (!room) {
		errno = ENOSPC;
		return -1;
	}
	if (count > room)
		count = room;
	memcpy(m.data + m.position, from, count);
	m.position += count;
	if (m.position > m.length) {
		m.length = m.position;
		if (m.length < m.capacity)
			m.data[m.length] = 0;
	}
	return static_cast<ssize_t>(count);
}

// A fixed buffer can be positioned anywhere within its size, a growing one anywhere after its
// start (a gap reads as zeros once something is written past it).
off_t memory_seek(stream *s, off_t offset, int whence)
{
	memory &m = memory_of(s);
	off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off_t>(m.position)
	           : whence == SEEK_END ? static_cast<off_t>(m.length) : -1;
	off_t limit = m.published_data ? static_cast<off_t>(SSIZE_MAX) : static_cast<off_t>(m.capacity);
	if (base < 0 || offset < -base || offset > limit - base) {
		errno = EINVAL;
		return -1;
	}
	m.position = static_cast<size_t>(base + offset);
	return base + offset;
}

int fixed_close(stream *)
{
	return 0;
}

// The caller's variables see the buffer and the smaller of the size and the position.
void publish(memory &m)
{
	*m.published_data = reinterpret_cast<char *>(m.data);
	*m.published_size = m.position < m.length ? m.position : m.length;
}

ssize_t growing_write(stream *s, const void *from, size_t count)
{
	memory &m = memory_of(s);
	size_t end;
	if (__builtin_add_overflow(m.position, count, &end) || end >= static_cast<size_t>(SSIZE_MAX)) {
		errno = EFBIG;
		return -1;
	}
	// One byte more than the contents, for the terminator.
	if (end >= m.capacity) {
		size_t grown = m.capacity * 2 > end + 1 ? m.capacity * 2 : end + 1;
		unsigned char *bigger = static_cast<unsigned char *>(realloc(m.data, grown));
		if (!bigger)
			return -1;
		m.data = bigger;
		m.capacity = grown;
	}
	if (m.position > m.length)
		memset(m.data + m.length, 0, m.position - m.length);
	memcpy(m.data + m.position, from, count);
	m.position = end;
	if (end > m.length)
		m.length = end;
	m.data[m.length] = 0;
	publish(m);
	return static_cast<ssize_t>(count);
}

int growing_close(stream *s)
{
	publish(memory_of(s));
	return 0;
}

constexpr __stream_ops fixed_ops = {memory_read, fixed_write, memory_seek, fixed_close};
constexpr __stream_ops growing_ops = {memory_read, growing_write, memory_seek, growing_close};

} // namespace

extern "C" {

FILE *fmemopen(void *buffer, size_t size, const char *mode)
{
	int flags = stream_open_flags(mode);
	if (flags < 0)
		return nullptr;
	if (!size) {
		errno = EINVAL;
		return nullptr;
	}
	// Without a buffer of the caller's the stream has one of its own, after its stream buffer.
	size_t own = buffer ? 0 : size;
	stream *s = stream_allocate(-1, memory_buffer_size + own, sizeof(memory));
	if (!s)
		return nullptr;
	s->buffer_size = memory_buffer_size;
	s->ops = &fixed_ops;
	s->appending = flags & O_APPEND ? 1 : 0;
	memory &m = memory_of(s);
	m.data = buffer ? static_cast<unsigned char *>(buffer) : s->buffer + STREAM_PUSHBACK_ROOM + memory_buffer_size;
	m.capacity = size;
	m.access = flags & O_ACCMODE;
	// "r" starts at the front of all size bytes, "w" empties them, "a" ends at the first zero.
	if (flags & O_TRUNC)
		m.data[0] = 0;
	else if (flags & O_APPEND)
		m.length = m.position = strnlen(reinterpret_cast<char *>(m.data), size);
	else
		m.length = size;
	return s;
}

FILE *open_memstream(char **data, size_t *size)
{
	if (!data || !size) {
		errno = EINVAL;
		return nullptr;
	}
	unsigned char *start = static_cast<unsigned char *>(malloc(64));
	if (!start) {
		errno = ENOMEM;
		return nullptr;
	}
	stream *s = stream_allocate(-1, memory_buffer_size, sizeof(memory));
	if (!s) {
		free(start);
		return nullptr;
	}
	s->ops = &growing_ops;
	memory &m = memory_of(s);
	m.data = start;
	m.capacity = 64;
	m.data[0] = 0;
	m.access = O_WRONLY;
	m.published_data = data;
	m.published_size = size;
	publish(m);
	return s;
}

}
