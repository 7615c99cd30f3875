// rlimit.cpp: resource limits, all through the kernel's 64-bit prlimit64.
#include <sys/resource.h>
#include "syscalls/kernel.h"

extern "C" {

int prlimit(pid_t pid, int resource, const struct rlimit *limit, struct rlimit *old)
{
	return sys_prlimit64(pid, resource, limit, old);
}

int getrlimit(int resource, struct rlimit *limit)
{
	return sys_prlimit64(0, resource, nullptr, limit);
}

int setrlimit(int resource, const struct rlimit *limit)
{
	return sys_prlimit64(0, resource, limit, nullptr);
}

}
