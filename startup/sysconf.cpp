// sysconf.cpp: the configuration values and options the library knows, fixed ones from a
// table and the rest asked of the kernel.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sched.h>
#include <unistd.h>
#include <sys/auxv.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include "startup/process.h"

namespace {

constexpr long no_limit = -1;
constexpr long posix = 200809;

// Names that need no question to the kernel. Limits without a bound and options the library
// lacks (threads, message queues, asynchronous input and output, tracing, the X/Open
// extensions) answer -1.
const struct {
	short name;
	long value;
} fixed[] = {
	{_SC_HOST_NAME_MAX, HOST_NAME_MAX}, {_SC_LOGIN_NAME_MAX, LOGIN_NAME_MAX},
	{_SC_NGROUPS_MAX, NGROUPS_MAX}, {_SC_RE_DUP_MAX, RE_DUP_MAX}, {_SC_STREAM_MAX, no_limit},
	{_SC_SYMLOOP_MAX, SYMLOOP_MAX}, {_SC_TTY_NAME_MAX, TTY_NAME_MAX}, {_SC_TZNAME_MAX, no_limit},
	{_SC_VERSION, posix}, {_SC_2_VERSION, posix}, {_SC_BC_BASE_MAX, BC_BASE_MAX},
	{_SC_BC_DIM_MAX, BC_DIM_MAX}, {_SC_BC_SCALE_MAX, BC_SCALE_MAX},
	{_SC_BC_STRING_MAX, BC_STRING_MAX}, {_SC_COLL_WEIGHTS_MAX, COLL_WEIGHTS_MAX},
	{_SC_EXPR_NEST_MAX, EXPR_NEST_MAX}, {_SC_LINE_MAX, LINE_MAX}, {_SC_IOV_MAX, IOV_MAX},
	{_SC_ATEXIT_MAX, no_limit}, {_SC_GETPW_R_SIZE_MAX, 1024}, {_SC_GETGR_R_SIZE_MAX, 1024},
	{_SC_RTSIG_MAX, 32}, {_SC_SEM_VALUE_MAX, INT_MAX}, {_SC_DELAYTIMER_MAX, INT_MAX},
	{_SC_MQ_PRIO_MAX, 32768}, {_SC_JOB_CONTROL, 1}, {_SC_SAVED_IDS, 1},
	{_SC_CLOCK_SELECTION, posix}, {_SC_CPUTIME, posix}, {_SC_FSYNC, posix}, {_SC_IPV6, posix},
	{_SC_MAPPED_FILES, posix}, {_SC_MEMORY_PROTECTION, posix}, {_SC_MONOTONIC_CLOCK, posix},
	{_SC_RAW_SOCKETS, posix}, {_SC_REGEXP, posix}, {_SC_SHELL, posix},
	{_SC_V7_ILP32_OFFBIG, 1}, {_SC_V6_ILP32_OFFBIG, 1}, {_SC_2_C_BIND, posix},
	{_SC_2_CHAR_TERM, posix},
};

long soft_limit(int resource)
{
	struct rlimit limit;
	if (getrlimit(resource, &limit) != 0)
		return -1;
	return limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > LONG_MAX
		? no_limit : static_cast<long>(limit.rlim_cur);
}

// The kernel's limit on arguments and environment together: a quarter of the stack limit,
// at most 6 MiB (three quarters of the default stack) and at least 128 KiB.
long argument_limit()
{
	struct rlimit stack;
	long limit = 6L << 20;
	if (getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur / 4 < static_cast<rlim_t>(limit))
		limit = static_cast<long>(stack.rlim_cur / 4);
	return limit < 131072 ? 131072 : limit;
}

// Processors in a kernel list such as "0-3,6": -1 when the file cannot be read.
long count_listed(const char *path)
{
	char text[256];
	int fd = open(path, O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return -1;
	ssize_t n = read(fd, text, sizeof text - 1);
	close(fd);
	if (n <= 0)
		return -1;
	text[n] = 0;
	long count = 0;
	for (const char *p = text; *p >= '0' && *p <= '9';) {
		long first = 0, last;
		while (*p >= '0' && *p <= '9')
			first = first * 10 + (*p++ - '0');
		last = first;
		if (*p == '-') {
			last = 0;
			for (p++; *p >= '0' && *p <= '9';)
				last = last * 10 + (*p++ - '0');
		}
		count += last - first + 1;
		if (*p == ',')
			p++;
	}
	return count;
}

// The processors this process may run on, from the kernel's affinity mask.
long count_allowed()
{
	cpu_set_t mask = {};
	if (sched_getaffinity(0, sizeof mask, &mask) < 0)
		return 1;
	long count = 0;
	for (unsigned long word : mask.__bits)
		count += __builtin_popcountl(word);
	return count ? count : 1;
}

long processors(const char *list)
{
	long n = count_listed(list);
	return n > 0 ? n : count_allowed();
}

long pages(bool available)
{
	struct sysinfo info;
	if (sysinfo(&info) != 0)
		return -1;
	unsigned long long bytes = available ? info.freeram : info.totalram;
	bytes *= info.mem_unit ? info.mem_unit : 1;
	bytes /= page_size;
	return bytes > LONG_MAX ? LONG_MAX : static_cast<long>(bytes);
}

} // namespace

extern "C" long sysconf(int name)
{
	switch (name) {
	case _SC_PAGESIZE:
		return page_size;
	case _SC_CLK_TCK:
		// The kernel passes its tick rate to every process; it has been 100 on every Linux
		// that user space can see, which is also the answer when the vector lacks it.
		return auxv_values[AT_CLKTCK] ? static_cast<long>(auxv_values[AT_CLKTCK]) : 100;
	case _SC_OPEN_MAX:
		return soft_limit(RLIMIT_NOFILE);
	case _SC_CHILD_MAX:
		return soft_limit(RLIMIT_NPROC);
	case _SC_SIGQUEUE_MAX:
		return soft_limit(RLIMIT_SIGPENDING);
	case _SC_ARG_MAX:
		return argument_limit();
	case _SC_NPROCESSORS_CONF:
		return processors("/sys/devices/system/cpu/possible");
	case _SC_NPROCESSORS_ONLN:
		return processors("/sys/devices/system/cpu/online");
	case _SC_PHYS_PAGES:
		return pages(false);
	case _SC_AVPHYS_PAGES:
		return pages(true);
	}
	if (name >= _SC_ARG_MAX && name <= _SC_XOPEN_VERSION) {
		for (const auto &entry : fixed)
			if (entry.name == name)
				return entry.value;
		return -1;
	}
	errno = EINVAL;
	return -1;
}

extern "C" int getpagesize(void)
{
	return static_cast<int>(page_size);
}
