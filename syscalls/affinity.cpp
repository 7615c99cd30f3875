// affinity.cpp: sched_getaffinity, which answers 0 rather than the kernel's byte count.
#include <sched.h>
#include <string.h>
#include "syscalls/kernel.h"

extern "C" int sched_getaffinity(pid_t pid, size_t size, cpu_set_t *mask)
{
	int written = sys_sched_getaffinity(pid, size, mask);
	if (written < 0)
		return -1;
	// The kernel fills only the bytes its processor count needs; the rest must read as
	// processors the caller may not use.
	memset(reinterpret_cast<char *>(mask) + written, 0, size - static_cast<size_t>(written));
	return 0;
}
