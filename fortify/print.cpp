// print.cpp: the checked forms of the stream, allocating and logging formatters, which have
// only level 2's format check to make before the plain call.
#include <stdarg.h>
#include <stdio.h>
#include <syslog.h>
#include <bits/stdio_fortify.h>
#include <bits/syslog_fortify.h>
#include "fortify/format_check.h"

extern "C" {

// Each v-form runs check_format and then hands the format and argument list on unchanged. The
// other forms gather their arguments and call a v-form, so the check runs once per call.
int __vfprintf_chk(FILE *stream, int flag, const char *format, va_list ap)
{
	ember::check_format(flag, format);
	return vfprintf(stream, format, ap);
}

int __vprintf_chk(int flag, const char *format, va_list ap)
{
	// Routed through the stream form on stdout, so the check lives in one place.
	return __vfprintf_chk(stdout, flag, format, ap);
}

int __fprintf_chk(FILE *stream, int flag, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int n = __vfprintf_chk(stream, flag, format, ap);
	va_end(ap);
	return n;
}

int __printf_chk(int flag, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	// This calls the stream form with stdout directly instead of going through __vprintf_chk; both
	// paths make the same check.
	int n = __vfprintf_chk(stdout, flag, format, ap);
	va_end(ap);
	return n;
}

int __vdprintf_chk(int fd, int flag, const char *format, va_list ap)
{
	ember::check_format(flag, format);
	return vdprintf(fd, format, ap);
}

int __dprintf_chk(int fd, int flag, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int n = __vdprintf_chk(fd, flag, format, ap);
	va_end(ap);
	return n;
}

int __vasprintf_chk(char **out, int flag, const char *format, va_list ap)
{
	ember::check_format(flag, format);
	// The check comes before vasprintf, so a refused format ends the process before any
	// allocation.
	return vasprintf(out, format, ap);
}

int __asprintf_chk(char **out, int flag, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int n = __vasprintf_chk(out, flag, format, ap);
	va_end(ap);
	return n;
}

void __vsyslog_chk(int priority, int flag, const char *format, va_list ap)
{
	ember::check_format(flag, format);
	// vsyslog returns nothing, so neither syslog form has a result to pass back.
	vsyslog(priority, format, ap);
}

void __syslog_chk(int priority, int flag, const char *format, ...)
{
	va_list ap;
	// ap is started and ended here around the v-form that consumes it, as in every variadic form
	// in this file.
	va_start(ap, format);
	__vsyslog_chk(priority, flag, format, ap);
	va_end(ap);
}

}
