// priority.cpp: getpriority, turning the kernel's 1..40 scale back into a nice value.
#include <sys/resource.h>
#include "syscalls/kernel.h"

extern "C" int getpriority(int which, id_t who)
{
	int r = sys_getpriority(which, who);
	return r < 0 ? -1 : 20 - r;
}
