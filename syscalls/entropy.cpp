// entropy.cpp: getentropy, random bytes for seeding, straight from the kernel's generator.
#include <unistd.h>
#include <errno.h>
#include "syscalls/kernel.h"

extern "C" int getentropy(void *buffer, size_t length)
{
	if (length > 256) {
		errno = EIO;
		return -1;
	}
	unsigned char *p = static_cast<unsigned char *>(buffer);
	int saved = errno;
	while (length) {
		// Waits until the generator is ready: entropy for seeding must not be guessable.
		ssize_t n = sys_getrandom(p, length, 0);
		if (n < 0) {
			if (errno == EINTR)
				continue;
			return -1;
		}
		p += n;
		length -= static_cast<size_t>(n);
	}
	errno = saved;
	return 0;
}
