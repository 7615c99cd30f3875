// sysconf.cpp: the one configuration value the library knows, the page size.
#include <errno.h>
#include <unistd.h>
#include "startup/process.h"

extern "C" long sysconf(int selector)
{
	if (selector == _SC_PAGESIZE)
		return page_size;
	errno = EINVAL;
	return -1;
}

extern "C" int getpagesize(void)
{
	return static_cast<int>(page_size);
}
