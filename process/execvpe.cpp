// execvpe.cpp: running a program found along PATH, each candidate built in one stack buffer.
#include <unistd.h>
#include <stdlib.h>
#include <errno.h>
#include <string.h>

namespace {

// Not ".": a program should not run whatever file of that name the current directory holds.
const char default_path[] = "/bin:/usr/bin";

// The errors after which a later candidate could not fare better.
bool ends_search(int error)
{
	return error == E2BIG || error == ENOEXEC || error == ENOMEM || error == ETXTBSY;
}

}

extern "C" {

int execvpe(const char *file, char *const argv[], char *const envp[])
{
	if (strchr(file, '/'))
		return execve(file, argv, envp);
	if (!*file) {
		errno = ENOENT;
		return -1;
	}
	const char *path = getenv("PATH");
	if (!path)
		path = default_path;
	size_t file_length = strlen(file);
	char candidate[4096];
	errno = ENOENT;
	for (const char *element = path;; element++) {
		const char *end = element;
		while (*end && *end != ':')
			end++;
		size_t length = end - element;
		bool slash = length && element[length - 1] != '/';
		if (length + slash + file_length < sizeof candidate) {
			memcpy(candidate, element, length);
			if (slash)
				candidate[length] = '/';
			memcpy(candidate + length + slash, file, file_length + 1);
			execve(candidate, argv, envp);
			if (ends_search(errno))
				return -1;
		}
		element = end;
		if (!*element)
			return -1;
	}
}

}
