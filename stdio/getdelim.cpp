// getdelim.cpp: reading a whole line or record of any length into a growing buffer.
#include <stdio.h>
#include <stdlib.h>
#include <errno.h>
#include <limits.h>
#include "stdio/stream.h"

extern "C" {

ssize_t getdelim(char **line, size_t *size, int delimiter, FILE *s)
{
	if (!line || !size) {
		errno = EINVAL;
		return -1;
	}
	if (!*line)
		*size = 0;
	size_t length = 0;
	for (;;) {
		int c = fgetc(s);
		// A read error loses the part of the line already taken, as the caller is told.
		if (c == EOF && (length == 0 || !s->at_end))
			return -1;
		// Room for this byte and the terminator.
		if (length + 2 > *size) {
			if (length + 2 > static_cast<size_t>(SSIZE_MAX)) {
				errno = EOVERFLOW;
				s->failed = 1;
				return -1;
			}
			size_t grown = *size < 120 ? 120 : *size + *size / 2;
			if (grown > static_cast<size_t>(SSIZE_MAX))
				grown = SSIZE_MAX;
			char *bigger = static_cast<char *>(realloc(*line, grown));
			if (!bigger) {
				s->failed = 1;
				return -1;
			}
			*line = bigger;
			*size = grown;
		}
		if (c == EOF)
			break;
		(*line)[length++] = static_cast<char>(c);
		if (c == static_cast<unsigned char>(delimiter))
			break;
	}
	(*line)[length] = 0;
	return static_cast<ssize_t>(length);
}

ssize_t getline(char **line, size_t *size, FILE *s)
{
	return getdelim(line, size, '\n', s);
}

}
