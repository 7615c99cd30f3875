// dprintf.cpp: formatted output straight to a descriptor, with no stream in between.
#include <stdio.h>
#include <stdarg.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// Writes all of it, as many kernel writes as it takes; false when one fails.
bool write_all(int fd, const char *text, size_t length)
{
	while (length) {
		ssize_t n = write(fd, text, length);
		if (n < 0)
			return false;
		text += n;
		length -= static_cast<size_t>(n);
	}
	return true;
}

} // namespace

extern "C" {

int vdprintf(int fd, const char *format, va_list ap)
{
	char text[4096];
	va_list again;
	va_copy(again, ap);
	int length = vsnprintf(text, sizeof text, format, ap);
	char *whole = text;
	if (length >= static_cast<int>(sizeof text)) {
		whole = static_cast<char *>(malloc(static_cast<size_t>(length) + 1));
		if (whole)
			vsnprintf(whole, static_cast<size_t>(length) + 1, format, again);
	}
	va_end(again);
	if (length < 0 || !whole)
		return -1;
	bool written = write_all(fd, whole, static_cast<size_t>(length));
	if (whole != text)
		free(whole);
	return written ? length : -1;
}

int dprintf(int fd, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int result = vdprintf(fd, format, ap);
	va_end(ap);
	return result;
}

}
