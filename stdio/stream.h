// stream.h: the stream record behind FILE and the internals shared by the stream files.
#ifndef EMBER_STDIO_STREAM_H
#define EMBER_STDIO_STREAM_H

#include <stdio.h>

// Plain C on purpose: tests that inspect a stream's counts include this header too.
struct __stream {
	int descriptor;
	unsigned char at_end;
	unsigned char failed;
	struct __stream *back_link;
	struct __stream *forward_link;
	unsigned char *buffer;
	unsigned char *read_pos;
	unsigned int unread_count;
	unsigned int pending_count;
	unsigned int buffer_size;
	int buffer_mode;
};

enum {
	mode_unbuffered = 0,
	mode_line = 1,
	mode_full = 2,
};

enum {
	STREAM_PUSHBACK_ROOM = 32,
	STREAM_BUFFER_SIZE = 16384,
};

#ifdef __cplusplus
using stream = __stream;

extern "C" void create_standard_streams(void);

namespace ember {

// Circular list of open streams; new streams go right after the anchor.
extern stream stream_list_anchor;

int stream_flush(stream *s);
size_t stream_buffer_write(const unsigned char *source, size_t count, stream *s);

}
#endif

#endif
