// sysconf.cpp: the configuration values the library knows: the page size, the clock tick and
// the number of open files a process may hold.
#include <errno.h>
#include <unistd.h>
#include <sys/auxv.h>
#include <sys/resource.h>
#include "startup/process.h"

extern "C" long sysconf(int selector)
{
	switch (selector) {
	case _SC_PAGESIZE:
		return page_size;
	case _SC_CLK_TCK:
		// The kernel passes its tick rate to every process; it has been 100 on every Linux
		// that user space can see, which is also the answer when the vector lacks it.
		return auxv_values[AT_CLKTCK] ? static_cast<long>(auxv_values[AT_CLKTCK]) : 100;
	case _SC_OPEN_MAX: {
		struct rlimit limit;
		if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
			return -1;
		return limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > 0x7fffffff
			? -1 : static_cast<long>(limit.rlim_cur);
	}
	}
	errno = EINVAL;
	return -1;
}

extern "C" int getpagesize(void)
{
	return static_cast<int>(page_size);
}
