// err.cpp: the messages of small tools on standard error: err, warn and their kin, and psignal.
#include <err.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "stdio/stream.h"

namespace {

const char *program_name()
{
	const char *name = program_invocation_name;
	if (!name)
		return "";
	const char *slash = strrchr(name, '/');
	return slash ? slash + 1 : name;
}

// error is the errno to describe, or -1 for none. The message is gathered in the stream's
// buffer and goes out in one write, so messages of processes sharing the descriptor do not mix.
void report(const char *format, va_list ap, int error)
{
	int mode = stderr->buffer_mode;
	stderr->buffer_mode = mode_full;
	fprintf(stderr, "%s: ", program_name());
	if (format) {
		vfprintf(stderr, format, ap);
		if (error >= 0)
			fputs(": ", stderr);
	}
	if (error >= 0)
		fputs(strerror(error), stderr);
	fputc('\n', stderr);
	ember::stream_flush(stderr);
	stderr->buffer_mode = mode;
}

} // namespace

extern "C" {

void vwarn(const char *format, va_list ap)
{
	report(format, ap, errno);
}

void vwarnx(const char *format, va_list ap)
{
	report(format, ap, -1);
}

void verr(int status, const char *format, va_list ap)
{
	report(format, ap, errno);
	exit(status);
}

void verrx(int status, const char *format, va_list ap)
{
	report(format, ap, -1);
	exit(status);
}

void warn(const char *format, ...)
{
	va_list ap;
	__builtin_va_start(ap, format);
	vwarn(format, ap);
	__builtin_va_end(ap);
}

void warnx(const char *format, ...)
{
	va_list ap;
	__builtin_va_start(ap, format);
	vwarnx(format, ap);
	__builtin_va_end(ap);
}

void err(int status, const char *format, ...)
{
	va_list ap;
	__builtin_va_start(ap, format);
	verr(status, format, ap);
}

void errx(int status, const char *format, ...)
{
	va_list ap;
	__builtin_va_start(ap, format);
	verrx(status, format, ap);
}

void psignal(int sig, const char *text)
{
	int mode = stderr->buffer_mode;
	stderr->buffer_mode = mode_full;
	if (text && *text)
		fprintf(stderr, "%s: %s\n", text, strsignal(sig));
	else
		fprintf(stderr, "%s\n", strsignal(sig));
	ember::stream_flush(stderr);
	stderr->buffer_mode = mode;
}

}
