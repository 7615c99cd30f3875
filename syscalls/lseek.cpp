// lseek.cpp: lseek over the kernel's split 64-bit seek.
#include <unistd.h>
#include "syscalls/kernel.h"

extern "C" off_t lseek(int fd, off_t offset, int whence)
{
	long long result;
	unsigned long long u = offset;
	if (sys_llseek(fd, (unsigned long)(u >> 32), (unsigned long)u, &result, whence) < 0)
		return -1;
	return result;
}
