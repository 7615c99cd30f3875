// getcwd.cpp: getcwd, which allocates nothing.
#include <unistd.h>
#include <errno.h>
#include "syscalls/kernel.h"

// A buffer of no bytes is refused before the kernel, which would call it too small. A null
// buffer is passed on as it is: nothing is allocated here.
extern "C" char *getcwd(char *buffer, size_t size)
{
	if (buffer && size == 0) {
		errno = EINVAL;
		return nullptr;
	}
	return sys_getcwd(buffer, size) < 0 ? nullptr : buffer;
}
