// getcwd.cpp: getcwd, into the caller's buffer or into one it allocates.
#include <unistd.h>
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include "syscalls/kernel.h"

// A buffer of no bytes is refused before the kernel, which would call it too small. A null
// buffer asks for an allocated one: of size bytes, or of just the path's length when size is 0.
extern "C" char *getcwd(char *buffer, size_t size)
{
	if (buffer) {
		if (size == 0) {
			errno = EINVAL;
			return nullptr;
		}
		return sys_getcwd(buffer, size) < 0 ? nullptr : buffer;
	}
	if (size == 0) {
		char path[PATH_MAX];
		int length = sys_getcwd(path, sizeof path);
		if (length < 0)
			return nullptr;
		char *copy = static_cast<char *>(malloc(static_cast<size_t>(length)));
		return copy ? static_cast<char *>(memcpy(copy, path, static_cast<size_t>(length))) : nullptr;
	}
	char *allocated = static_cast<char *>(malloc(size));
	if (!allocated)
		return nullptr;
	if (sys_getcwd(allocated, size) < 0) {
		int error = errno;
		free(allocated);
		errno = error;
		return nullptr;
	}
	return allocated;
}
