// lines.cpp: character and line input and output on streams.
#include <stdio.h>
#include <string.h>
#include <limits.h>
#include "stdio/stream.h"

using namespace ember;

extern "C" {

char *fgets(char *destination, int size, FILE *s)
{
	if (size == 0)
		return destination;
	char *p = destination;
	bool failed_before = ferror(s);
	size_t room = size > 1 ? static_cast<size_t>(size) - 1 : 0;
	while (room) {
		if (size_t n = s->unread_count) {
			// The buffered bytes up to and with a newline, as many as fit, in one piece.
			if (n > room)
				n = room;
			const void *newline = memchr(s->read_pos, '\n', n);
			if (newline)
				n = static_cast<const unsigned char *>(newline) - s->read_pos + 1;
			memcpy(p, s->read_pos, n);
			s->read_pos += n;
			s->unread_count -= n;
			p += n;
			room -= n;
			if (newline)
				break;
			continue;
		}
		int c = stream_get_byte_slow(s);
		if (c == EOF) {
			*p = 0;
			if (p == destination)
				return nullptr;
			// A last line without a newline is still a line. A read error gives null, as C
			// asks, and the bytes taken go back, so the next call (after a signal, say)
			// returns the whole line; a part too long to go back is returned as it is.
			bool error = (ferror(s) && !failed_before) || !feof(s);
			if (error && stream_give_back(s, destination, static_cast<size_t>(p - destination)))
				return nullptr;
			return destination;
		}
		*p++ = static_cast<char>(c);
		room--;
		if (c == '\n')
			break;
	}
	*p = 0;
	return destination;
}

int fputc(int c, FILE *s)
{
	return stream_put_byte(c, s);
}

int putc(int c, FILE *s)
{
	return stream_put_byte(c, s);
}

int putchar(int c)
{
	return stream_put_byte(c, stdout);
}

int fputs(const char *text, FILE *s)
{
	size_t length = strlen(text);
	if (stream_write(text, length, s) != length)
		return EOF;
	return length < INT_MAX ? static_cast<int>(length) : INT_MAX;
}

int puts(const char *text)
{
	if (fputs(text, stdout) == EOF)
		return EOF;
	return stream_write("\n", 1, stdout) ? 1 : EOF;
}

char *fgets_unlocked(char *, int, FILE *) __attribute__((alias("fgets")));
int fputc_unlocked(int, FILE *) __attribute__((alias("fputc")));
int putc_unlocked(int, FILE *) __attribute__((alias("putc")));
int putchar_unlocked(int) __attribute__((alias("putchar")));
int fputs_unlocked(const char *, FILE *) __attribute__((alias("fputs")));

}
