// lines.cpp: character and line input and output on streams.
#include <stdio.h>
#include <string.h>

extern "C" {

char *fgets(char *destination, int size, FILE *s)
{
	if (size == 0)
		return destination;
	char *p = destination;
	for (; size > 1; size--) {
		int c = fgetc(s);
		if (c == EOF) {
			*p = 0;
			return nullptr;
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
	return stream_write(text, strlen(text), s);
}

int puts(const char *text)
{
	fputs(text, stdout);
	return stream_write("\n", 1, stdout);
}

}
