// open.cpp: creating and closing streams, the list of open streams and the standard streams.
#include <stdio.h>
#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <unistd.h>
#include "stdio/stream.h"

namespace {

// The standard streams need nothing from the allocator: their records and buffers are the
// library's own and sit in the list of open streams from the start, so every process has them
// whatever memory it finds, and start-up does no work for them. Whether stdin and stdout are
// terminals, which buffer by lines, is asked at their first write (mode_probe). The list runs
// from the anchor through stderr, stdout and stdin, as if they had been opened in turn.
unsigned char standard_areas[3][STREAM_BUFFER_SIZE + STREAM_PUSHBACK_ROOM];
extern stream standard_records[3];

bool is_standard(const stream *s)
{
	return s >= &standard_records[0] && s <= &standard_records[2];
}

} // namespace

namespace ember {

constinit stream stream_list_anchor = {
	0, 0, 0, 0, &standard_records[0], &standard_records[2], nullptr, nullptr, 0, 0, 0, 0, nullptr, 0,
};

// Only the first letter chooses the access, so "rw" cannot truncate a file meant to be read.
int stream_open_flags(const char *mode)
{
	int flags;
	switch (*mode) {
	case 'r': flags = O_RDONLY; break;
	case 'w': flags = O_WRONLY | O_CREAT | O_TRUNC; break;
	case 'a': flags = O_WRONLY | O_CREAT | O_APPEND; break;
	default:
		errno = EINVAL;
		return -1;
	}
	for (const char *m = mode + 1; *m; m++) {
		if (*m == '+')
			flags = (flags & ~O_ACCMODE) | O_RDWR;
		else if (*m == 'x')
			flags |= O_EXCL;
		else if (*m == 'e')
			flags |= O_CLOEXEC;
	}
	return flags;
}

static void link_stream(stream *s)
{
	s->back_link = &stream_list_anchor;
	s->forward_link = stream_list_anchor.forward_link;
	s->forward_link->back_link = s;
	stream_list_anchor.forward_link = s;
}

stream *stream_allocate(int fd, size_t size, size_t extra)
{
	size_t total;
	if (__builtin_add_overflow(sizeof(stream) + STREAM_PUSHBACK_ROOM + extra, size, &total))
		total = SIZE_MAX;
	stream *s = static_cast<stream *>(malloc_zeroed(total));
	if (!s) {
		errno = ENOMEM;
		return nullptr;
	}
	s->descriptor = fd;
	s->buffer = s->read_pos = reinterpret_cast<unsigned char *>(s + 1) + extra;
	s->buffer_size = size;
	s->buffer_mode = mode_full;
	link_stream(s);
	return s;
}

stream *stream_create(int fd)
{
	stream *s = stream_allocate(fd, STREAM_BUFFER_SIZE, 0);
	if (!s)
		return nullptr;
	// The terminal test fails with ENOTTY on every file and pipe; a stream that was
	// created successfully must not leave that behind.
	int saved = errno;
	if (isatty(fd))
		s->buffer_mode = mode_line;
	errno = saved;
	return s;
}

}

using ember::stream_list_anchor;
using ember::stream_create;
using ember::stream_open_flags;

namespace {

constinit stream standard_records[3] = {
	{0, 0, 0, 0, &standard_records[1], &stream_list_anchor, standard_areas[0], standard_areas[0],
	 0, 0, STREAM_BUFFER_SIZE, mode_probe, nullptr, 0},
	{1, 0, 0, 0, &standard_records[2], &standard_records[0], standard_areas[1], standard_areas[1],
	 0, 0, STREAM_BUFFER_SIZE, mode_probe, nullptr, 0},
	{2, 0, 0, 0, &stream_list_anchor, &standard_records[1], standard_areas[2], standard_areas[2],
	 0, 0, STREAM_BUFFER_SIZE, mode_unbuffered, nullptr, 0},
};

} // namespace

extern "C" {

FILE *stdin = &standard_records[0];
FILE *stdout = &standard_records[1];
FILE *stderr = &standard_records[2];

FILE *fdopen(int fd, const char *mode)
{
	int flags = stream_open_flags(mode);
	if (flags < 0)
		return nullptr;
	int current = fcntl(fd, F_GETFL);
	if (current < 0)
		return nullptr;
	int access = current & O_ACCMODE;
	if (access != O_RDWR && access != (flags & O_ACCMODE)) {
		errno = EINVAL;
		return nullptr;
	}
	if ((flags & O_APPEND) && !(current & O_APPEND) && fcntl(fd, F_SETFL, current | O_APPEND) < 0)
		return nullptr;
	if ((flags & O_CLOEXEC) && fcntl(fd, F_SETFD, FD_CLOEXEC) < 0)
		return nullptr;
	stream *s = stream_create(fd);
	if (s)
		s->appending = (current | flags) & O_APPEND ? 1 : 0;
	return s;
}

FILE *fopen(const char *path, const char *mode)
{
	int flags = stream_open_flags(mode);
	if (flags < 0)
		return nullptr;
	int fd = open(path, flags, 0666);
	if (fd < 0)
		return nullptr;
	stream *s = stream_create(fd);
	if (!s) {
		close(fd);
		errno = ENOMEM;
		return nullptr;
	}
	s->appending = flags & O_APPEND ? 1 : 0;
	return s;
}

// Only a failed flush of pending output counts: giving back buffered input fails on every pipe.
int fclose(FILE *s)
{
	bool output = s->pending_count;
	bool lost = fflush(s) && output;
	int saved = errno;
	int result = ember::stream_io_close(s);
	if (lost) {
		errno = saved;
		result = EOF;
	}
	s->back_link->forward_link = s->forward_link;
	s->forward_link->back_link = s->back_link;
	if (!is_standard(s))
		free(s);
	return result;
}

}
