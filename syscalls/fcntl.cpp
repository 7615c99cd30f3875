// fcntl.cpp: descriptor control, with the owner query passed on as the kernel gives it.
#include <fcntl.h>
#include <stdarg.h>
#include "syscalls/kernel.h"

extern "C" {

int fcntl(int fd, int command, ...)
{
	va_list ap;
	va_start(ap, command);
	unsigned long argument = va_arg(ap, unsigned long);
	va_end(ap);
	// An owning process group comes back negated: -1 to -4095 are good answers here.
	if (command == F_GETOWN)
		return sys_fcntl64_raw(fd, command, argument);
	return sys_fcntl64(fd, command, argument);
}

}
