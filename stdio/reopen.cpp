// reopen.cpp: freopen, which points an existing stream (stdout, say) at another file.
#include <stdio.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>
#include "stdio/stream.h"

using namespace ember;

namespace {

// A null path changes only the mode of the open descriptor: its access must allow the mode.
int change_mode(int fd, int flags)
{
	int current = fcntl(fd, F_GETFL);
	if (current < 0)
		return -1;
	int access = current & O_ACCMODE;
	if (access != O_RDWR && access != (flags & O_ACCMODE)) {
		errno = EINVAL;
		return -1;
	}
	if (fcntl(fd, F_SETFL, (current & ~O_APPEND) | (flags & O_APPEND)) < 0)
		return -1;
	return fcntl(fd, F_SETFD, flags & O_CLOEXEC ? FD_CLOEXEC : 0);
}

}

extern "C" {

// The new file takes the descriptor number the stream had, so that standard output stays
// descriptor 1 for the programs it starts. When the new file cannot be opened, the stream is
// closed, as the caller would have lost it anyway.
FILE *freopen(const char *path, const char *mode, FILE *s)
{
	fflush(s);
	int flags = stream_open_flags(mode);
	if (flags < 0)
		goto failed;
	if (!path) {
		if (s->ops || change_mode(s->descriptor, flags) < 0)
			goto failed;
	} else {
		int fd = open(path, flags, 0666);
		if (fd < 0)
			goto failed;
		if (s->ops || s->descriptor < 0) {
			stream_io_close(s);
			s->ops = nullptr;
			s->descriptor = fd;
		} else if (fd != s->descriptor) {
			int moved = dup3(fd, s->descriptor, flags & O_CLOEXEC);
			int saved = errno;
			close(fd);
			if (moved < 0) {
				errno = saved;
				goto failed;
			}
		}
	}
	s->at_end = s->failed = 0;
	s->appending = flags & O_APPEND ? 1 : 0;
	s->unread_count = s->pending_count = 0;
	s->read_pos = s->buffer;
	s->child = 0;
	// A stream made unbuffered stays so; any other buffers as a new one would.
	if (s->buffer_mode != mode_unbuffered) {
		int saved = errno;
		s->buffer_mode = isatty(s->descriptor) ? mode_line : mode_full;
		errno = saved;
	}
	return s;

failed:
	int saved = errno;
	fclose(s);
	errno = saved;
	return nullptr;
}

}
