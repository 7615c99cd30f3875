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
	bool failed_before = s->failed;
	size_t length = 0;
	for (;;) {
		// Room for one more byte and the terminator, made before the byte is taken: a call
		// that fails gives back what it took, so the next one finds the whole record.
		if (length + 2 > *size) {
			size_t grown = *size < 120 ? 120 : *size + *size / 2;
			if (grown > static_cast<size_t>(SSIZE_MAX))
				grown = SSIZE_MAX;
			char *bigger = length + 2 > static_cast<size_t>(SSIZE_MAX) ? nullptr
			             : static_cast<char *>(realloc(*line, grown));
			if (!bigger) {
				if (length + 2 > static_cast<size_t>(SSIZE_MAX))
					errno = EOVERFLOW;
				s->failed = 1;
				ember::stream_give_back(s, *line, length);
				return -1;
			}
			*line = bigger;
			*size = grown;
		}
		int c = ember::stream_get_byte(s);
		if (c == EOF) {
			if (length == 0)
				return -1;
			// A last record without its delimiter is still a record. A part too long to go
			// back after an error is returned as it is rather than lost.
			if (((s->failed && !failed_before) || !s->at_end) && ember::stream_give_back(s, *line, length))
				return -1;
			break;
		}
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
