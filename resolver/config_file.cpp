// config_file.cpp: reading the resolver's configuration files line by line and word by word.
#include "resolver/lookup.h"
#include <string.h>

namespace ember {

bool read_line(FILE *file, char *line, int size)
{
	if (!fgets(line, size, file))
		return false;
	size_t n = strlen(line);
	if (n && line[n - 1] == '\n')
		return true;
	// Drop the rest of an over-long line rather than take its tail for a line of its own.
	int c;
	while ((c = getc(file)) != EOF && c != '\n')
		;
	return true;
}

int split_words(char *line, char **words, int max)
{
	int n = 0;
	char *p = line;
	for (;;) {
		while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
			p++;
		if (!*p || *p == '#' || *p == ';')
			break;
		char *start = p;
		while (*p && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n' && *p != '#')
			p++;
		bool end = !*p || *p == '#';
		*p = 0;
		if (n < max)
			words[n++] = start;
		if (end)
			break;
		p++;
	}
	return n;
}

} // namespace ember
