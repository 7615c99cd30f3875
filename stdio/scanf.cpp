// scanf.cpp: formatted input from streams, over the one scanning engine.
#include <stdio.h>
#include <stdarg.h>
#include "format/scan.h"

extern "C" {

// Every entry here passes its stream, or stdin, and its va_list to ember::scan with a null second
// argument, and returns scan's count unchanged.
int vfscanf(FILE *s, const char *format, va_list ap)
{
	return ember::scan(s, nullptr, format, ap);
}

int fscanf(FILE *s, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	// va_end must follow scan's return, while ap is still in use.
	int count = ember::scan(s, nullptr, format, ap);
	va_end(ap);
	return count;
}

int vscanf(const char *format, va_list ap)
{
	return ember::scan(stdin, nullptr, format, ap);
}

int scanf(const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int count = ember::scan(stdin, nullptr, format, ap);
	va_end(ap);
	return count;
}

}
