// open.cpp: open and creat, which always ask for large-file access.
#include <fcntl.h>
#include <stdarg.h>
#include "syscalls/kernel.h"

extern "C" {

int open(const char *path, int flags, ...)
{
	// The mode is read even when the caller passed none: the kernel ignores it then.
	va_list ap;
	va_start(ap, flags);
	mode_t mode = va_arg(ap, mode_t);
	va_end(ap);
	return sys_open(path, flags | O_LARGEFILE, mode);
}

int creat(const char *path, mode_t mode)
{
	return open(path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

}
