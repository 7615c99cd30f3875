// getcwd.cpp: getcwd, which allocates nothing.
#include <unistd.h>
#include "syscalls/kernel.h"

extern "C" char *getcwd(char *buffer, size_t size)
{
	return sys_getcwd(buffer, size) < 0 ? nullptr : buffer;
}
