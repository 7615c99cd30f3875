// secure.cpp: standard descriptors of a set-user-id process, made safe before main.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include "startup/process.h"

// A privileged program started with descriptor 2 closed would otherwise open its first file
// as 2 and write its error messages into it. One poll call finds every closed descriptor.
extern "C" void secure_standard_descriptors(void)
{
	struct pollfd fds[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
	if (poll(fds, 3, 0) < 0)
		abort();
	for (int fd = 0; fd < 3; fd++)
		if ((fds[fd].revents & POLLNVAL) && open("/dev/null", O_RDWR) != fd)
			abort();
}
