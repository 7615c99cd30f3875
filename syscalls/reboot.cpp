// reboot.cpp: reboot with the kernel's two magic numbers.
#include <sys/reboot.h>
#include <stdarg.h>
#include "syscalls/kernel.h"

extern "C" int reboot(int command, ...)
{
	// Read whether or not the caller passed it: the kernel looks at it only for a restart
	// with a command text.
	va_list ap;
	va_start(ap, command);
	void *argument = va_arg(ap, void *);
	va_end(ap);
	return sys_reboot(0xfee1dead, 672274793, command, argument);
}
