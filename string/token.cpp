// token.cpp: splitting strings at delimiters, with the one process-wide strtok position.
#include <string.h>

namespace {

char *strtok_saved;

} // namespace

extern "C" {

char *strsep(char **sp, const char *delim)
{
	char *s = *sp;
	if (!s)
		return nullptr;
	char *d = strpbrk(s, delim);
	if (d) {
		*d = 0;
		*sp = d + 1;
	} else {
		*sp = nullptr;
	}
	return s;
}

// Empty tokens from leading or repeated delimiters are skipped, their delimiters cleared.
char *strtok_r(char *s, const char *delim, char **save)
{
	if (s)
		*save = s;
	char *t;
	do
		t = strsep(save, delim);
	while (t && !*t);
	return t;
}

char *strtok(char *s, const char *delim)
{
	return strtok_r(s, delim, &strtok_saved);
}

}
