// printf_family.cpp: the buffer and allocating front ends of vsnprintf.
#include <stdio.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdlib.h>

extern "C" {

int snprintf(char *buf, size_t n, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int length = vsnprintf(buf, n, format, ap);
	va_end(ap);
	return length;
}

int vsprintf(char *buf, const char *format, va_list ap)
{
	// SIZE_MAX lifts the bound, so the caller's buffer must hold the whole result and its
	// terminator.
	return vsnprintf(buf, SIZE_MAX, format, ap);
}

int sprintf(char *buf, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int length = vsnprintf(buf, SIZE_MAX, format, ap);
	va_end(ap);
	return length;
}

int vasprintf(char **out, const char *format, va_list ap)
{
	va_list pass;
	// The list is walked twice, so each pass takes its own copy; the first pass, with no buffer
	// and size 0, only measures.
	va_copy(pass, ap);
	int length = vsnprintf(nullptr, 0, format, pass);
	va_end(pass);
	if (length < 0) {
		*out = nullptr;
		return -1;
	}

	*out = static_cast<char *>(malloc(static_cast<size_t>(length) + 1));
	if (!*out)
		return -1;

	va_copy(pass, ap);
	// The second pass writes into a buffer of exactly the measured size.
	length = vsnprintf(*out, static_cast<size_t>(length) + 1, format, pass);
	va_end(pass);
	return length;
}

int asprintf(char **out, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int length = vasprintf(out, format, ap);
	va_end(ap);
	return length;
}

} // extern "C"
