// brk.cpp: the program break, as brk and sbrk last set it.
#include <unistd.h>
#include <errno.h>
#include "syscalls/kernel.h"

namespace {
unsigned long current_break;
}

extern "C" {

// The kernel reports a refused break only by returning the old one, so errno is left alone.
int brk(void *address)
{
	unsigned long r = sys_brk((unsigned long)address);
	if (r != (unsigned long)address)
		return -1;
	current_break = r;
	return 0;
}

void *sbrk(intptr_t increment)
{
	if (!current_break)
		current_break = sys_brk(0);
	unsigned long start = (current_break + 31) & ~31ul;
	unsigned long end = start + increment;
	// A wrapped end would ask the kernel to shrink the break instead of growing it.
	if (increment < 0 ? end > start : end < start) {
		errno = ENOMEM;
		return (void *)-1;
	}
	unsigned long r = sys_brk(end);
	if (r == (unsigned long)-1)
		return (void *)-1;
	// The kernel answers a refused move, up or down, with the break it kept.
	if (r != end) {
		errno = ENOMEM;
		return (void *)-1;
	}
	current_break = r;
	return (void *)start;
}

}
