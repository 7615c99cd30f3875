// printf.cpp: formatted output to streams and perror.
#include <stdio.h>
#include <errno.h>
#include <string.h>

extern "C" {

int vfprintf(FILE *s, const char *format, va_list ap)
{
	char text[32768];
	int length = vsnprintf(text, sizeof text, format, ap);
	if (length < 0)
		return length;
	if (length > static_cast<int>(sizeof text) - 1)
		length = sizeof text - 1;
	// One write per text, so the stream's buffering mode alone decides the kernel writes.
	return stream_write(text, length, s);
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

void perror(const char *text)
{
	fprintf(stderr, "%s: %s\n", text, strerror(errno));
}

}
