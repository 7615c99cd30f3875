// lines.cpp: character and line input and output on streams.
#include <stdio.h>
#include <string.h>
#include <limits.h>

extern "C" {

char *fgets(char *destination, int size, FILE *s)
{
	if (size == 0)
		return destination;
	char *p = destination;
	bool failed_before = ferror(s);
	for (; size > 1; size--) {
		int c = fgetc(s);
		if (c == EOF) {
			*p = 0;
			// A last line without a newline is still a line; a read error gives null, as
			// C asks, whatever was stored.
			bool error = ferror(s) && !failed_before;
			return p == destination || error || !feof(s) ? nullptr : destination;
		}
		*p++ = static_cast<char>(c);
		if (c == '\n')
			break;
	}
	*p = 0;
	return destination;
}

int fputc(int c, FILE *s)
{
	unsigned char byte = static_cast<unsigned char>(c);
	return stream_write(&byte, 1, s) ? byte : EOF;
}

int putc(int c, FILE *s)
{
	return fputc(c, s);
}

int putchar(int c)
{
	return fputc(c, stdout);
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

}
