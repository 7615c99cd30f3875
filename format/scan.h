// scan.h: the formatted-input engine, shared by the string and stream front ends.
#ifndef EMBER_FORMAT_SCAN_H
#define EMBER_FORMAT_SCAN_H

#include <stdio.h>
#include <stdarg.h>

namespace ember {

// Scans the stream, or the string input when stream is null; the result of the scanf family.
int scan(FILE *stream, const char *input, const char *format, va_list ap);

}

#endif
