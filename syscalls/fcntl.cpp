// fcntl.cpp: descriptor control; the owner query asks in the form that tells a process group
// from an error.
#include <fcntl.h>
#include <errno.h>
#include <stdarg.h>
#include "syscalls/kernel.h"

namespace {

// The kernel's F_GETOWN_EX record (Linux 2.6.32 and later).
struct owner_ex {
	int type;
	pid_t pid;
};
constexpr int f_getown_ex = 16;
constexpr int f_owner_pgrp = 2;

} // namespace

extern "C" {

int fcntl(int fd, int command, ...)
{
	va_list ap;
	va_start(ap, command);
	unsigned long argument = va_arg(ap, unsigned long);
	va_end(ap);
	if (command == F_GETOWN) {
		// F_GETOWN answers a process group negated, so -1 to -4095 would be good answers and
		// errors alike; F_GETOWN_EX says which it is. A kernel without it gets the plain
		// query, whose answer comes back as the kernel gave it.
		owner_ex owner;
		int saved = errno;
		if (sys_fcntl64(fd, f_getown_ex, reinterpret_cast<unsigned long>(&owner)) == 0)
			return owner.type == f_owner_pgrp ? -owner.pid : owner.pid;
		if (errno != EINVAL)
			return -1;
		errno = saved;
		return sys_fcntl64_raw(fd, command, argument);
	}
	return sys_fcntl64(fd, command, argument);
}

}
