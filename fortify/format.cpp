// format.cpp: the checked forms of the formatting functions that write into a caller's buffer.
#include <stdarg.h>
#include <stdio.h>
#include <bits/stdio_fortify.h>
#include "fortify/format_check.h"

extern "C" {

// The text is formatted into the object itself, cut at its size: a text that did not fit
// fails after the engine stopped at the object's end, so nothing past it is written.
int __vsprintf_chk(char *buf, int flag, size_t buf_size, const char *format, va_list ap)
{
	ember::check_format(flag, format);
	if (buf_size == 0)
		__chk_fail();
	int n = vsnprintf(buf, buf_size, format, ap);
	if (n >= 0 && static_cast<size_t>(n) >= buf_size)
		__chk_fail();
	return n;
}

int __vsnprintf_chk(char *buf, size_t n, int flag, size_t buf_size, const char *format, va_list ap)
{
	ember::check_format(flag, format);
	if (n > buf_size)
		__chk_fail();
	return vsnprintf(buf, n, format, ap);
}

int __sprintf_chk(char *buf, int flag, size_t buf_size, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int n = __vsprintf_chk(buf, flag, buf_size, format, ap);
	va_end(ap);
	return n;
}

int __snprintf_chk(char *buf, size_t n, int flag, size_t buf_size, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int result = __vsnprintf_chk(buf, n, flag, buf_size, format, ap);
	va_end(ap);
	return result;
}

}
