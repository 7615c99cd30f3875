// libgen.cpp: basename and dirname, which cut trailing slashes off the caller's path.
#include <libgen.h>

namespace {

char dot[] = ".";
char slash[] = "/";

} // namespace

extern "C" {

char *basename(char *path)
{
	if (!path || !*path)
		return dot;
	char *end = path;
	while (*end)
		end++;
	while (end > path + 1 && end[-1] == '/')
		end--;
	if (end == path + 1 && *path == '/')
		return slash;
	*end = 0;
	char *start = end;
	while (start > path && start[-1] != '/')
		start--;
	return start;
}

char *dirname(char *path)
{
	if (!path || !*path)
		return dot;
	char *end = path;
	while (*end)
		end++;
	// Past the trailing slashes, then past the last component, then past the slashes before it.
	while (end > path && end[-1] == '/')
		end--;
	while (end > path && end[-1] != '/')
		end--;
	if (end == path)
		return *path == '/' ? slash : dot;
	while (end > path + 1 && end[-1] == '/')
		end--;
	*end = 0;
	return path;
}

}
