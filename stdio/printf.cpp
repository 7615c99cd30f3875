// printf.cpp: formatted output to streams and perror.
#include <stdio.h>
#include <errno.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

extern "C" {

// A text too long for the stack buffer is formatted again into a block of its own size rather
// than cut: the caller would be told of fewer bytes than it asked for and not why. A text the
// stream did not wholly take is an output error: the result is negative.
int vfprintf(FILE *s, const char *format, va_list ap)
{
	char text[32768];
	va_list again;
	va_copy(again, ap);
	int length = vsnprintf(text, sizeof text, format, ap);
	if (length < 0 || length < static_cast<int>(sizeof text)) {
		va_end(again);
		// One write per text, so the stream's buffering mode alone decides the kernel writes.
		if (length < 0 || stream_write(text, length, s) == static_cast<size_t>(length))
			return length;
		return EOF;
	}
	char *whole = static_cast<char *>(malloc(static_cast<size_t>(length) + 1));
	if (whole)
		vsnprintf(whole, static_cast<size_t>(length) + 1, format, again);
	va_end(again);
	if (!whole)
		return -1;
	size_t written = stream_write(whole, length, s);
	free(whole);
	return written == static_cast<size_t>(length) ? length : EOF;
}

int fprintf(FILE *s, const char *format, ...)
{
	va_list ap;
	__builtin_va_start(ap, format);
	int result = vfprintf(s, format, ap);
	__builtin_va_end(ap);
	return result;
}

int vprintf(const char *format, va_list ap)
{
	return vfprintf(stdout, format, ap);
}

int printf(const char *format, ...)
{
	va_list ap;
	__builtin_va_start(ap, format);
	int result = vfprintf(stdout, format, ap);
	__builtin_va_end(ap);
	return result;
}

// With no text, or an empty one, the line is the message alone; either way it is one write.
void perror(const char *text)
{
	const char *message = strerror(errno);
	if (text && *text)
		fprintf(stderr, "%s: %s\n", text, message);
	else
		fprintf(stderr, "%s\n", message);
}

}
