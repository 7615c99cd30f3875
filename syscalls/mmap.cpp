// mmap.cpp: mmap over the kernel call that counts its offset in 4096-byte units.
#include <sys/mman.h>
#include <errno.h>
#include "syscalls/kernel.h"

extern "C" void *mmap(void *address, size_t length, int prot, int flags, int fd, off_t offset)
{
	// Both failures are decided here, before the kernel is asked: a wrapped unit count
	// would map the wrong part of the file.
	if ((offset & 4095) != 0 || offset < 0) {
		errno = EINVAL;
		return MAP_FAILED;
	}
	unsigned long long units = (unsigned long long)offset >> 12;
	if (units >> 32) {
		errno = EOVERFLOW;
		return MAP_FAILED;
	}
	return sys_mmap2(address, length, prot, flags, fd, (unsigned long)units);
}
