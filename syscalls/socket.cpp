// socket.cpp: send and recv, the address-free forms of sendto and recvfrom; and the socket
// timeouts, converted to the kernel's record of 64-bit seconds and microseconds.
#include <sys/socket.h>
#include <sys/time.h>
#include <errno.h>
#include <stdint.h>
#include "syscalls/kernel.h"

namespace {

bool is_timeout(int level, int name)
{
	return level == SOL_SOCKET && (name == SO_RCVTIMEO || name == SO_SNDTIMEO);
}

int older_name(int name)
{
	return name == SO_RCVTIMEO ? SO_RCVTIMEO_OLD : SO_SNDTIMEO_OLD;
}

long clamp_to_long(int64_t v)
{
	return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<long>(v);
}

} // namespace

extern "C" {

ssize_t send(int fd, const void *buffer, size_t length, int flags)
{
	return sendto(fd, buffer, length, flags, nullptr, 0);
}

ssize_t recv(int fd, void *buffer, size_t length, int flags)
{
	return recvfrom(fd, buffer, length, flags, nullptr, nullptr);
}

// The kernel reads 64-bit microseconds, so the record is built here: the padding behind
// tv_usec must not reach it. Kernels before 5.1 (and the emulator) know only the older
// option; there the seconds are clamped to 32 bits, which is still about 68 years.
int setsockopt(int fd, int level, int name, const void *value, socklen_t length)
{
	if (!is_timeout(level, name) || !value || length < sizeof(struct timeval))
		return sys_setsockopt(fd, level, name, value, length);
	const struct timeval *tv = static_cast<const struct timeval *>(value);
	const int64_t record[2] = {tv->tv_sec, tv->tv_usec};
	int saved = errno;
	if (sys_setsockopt(fd, level, name, record, sizeof record) == 0)
		return 0;
	if (errno != ENOPROTOOPT)
		return -1;
	errno = saved;
	const long older[2] = {clamp_to_long(tv->tv_sec), tv->tv_usec};
	return sys_setsockopt(fd, level, older_name(name), older, sizeof older);
}

// An answer of another length than the 16-byte record means the option is not known as such.
int getsockopt(int fd, int level, int name, void *value, socklen_t *length)
{
	if (!is_timeout(level, name) || !value || !length || *length < sizeof(struct timeval))
		return sys_getsockopt(fd, level, name, value, length);
	struct timeval *tv = static_cast<struct timeval *>(value);
	int64_t record[2];
	socklen_t n = sizeof record;
	int saved = errno;
	int r = sys_getsockopt(fd, level, name, record, &n);
	if (r == 0 && n == sizeof record) {
		tv->tv_sec = record[0];
		tv->tv_usec = static_cast<suseconds_t>(record[1]);
		*length = sizeof *tv;
		return 0;
	}
	if (r < 0 && errno != ENOPROTOOPT)
		return -1;
	errno = saved;
	long older[2];
	n = sizeof older;
	if (sys_getsockopt(fd, level, older_name(name), older, &n) < 0)
		return -1;
	tv->tv_sec = older[0];
	tv->tv_usec = older[1];
	*length = sizeof *tv;
	return 0;
}

}
