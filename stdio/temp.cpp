// temp.cpp: files and directories under names nobody else has: mkstemp, mkostemp, mkdtemp and
// tmpfile.
#include <stdlib.h>
#include <stdio.h>
#include <errno.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>
#include <sys/stat.h>
#include "syscalls/kernel.h"

namespace {

constexpr unsigned grnd_nonblock = 1;
constexpr unsigned grnd_insecure = 4;

// The name only has to be unpredictable enough not to collide; O_EXCL makes it safe. Early in
// boot the kernel's generator may not be ready, and a blocking read would hang the caller: the
// insecure source (or, before Linux 5.6, a non-blocking read) never waits, and the clock and
// the process id stand in when neither answers.
void random_bytes(unsigned char *out, size_t n)
{
	int saved = errno;
	if (sys_getrandom(out, n, grnd_insecure) == static_cast<ssize_t>(n) ||
	    sys_getrandom(out, n, grnd_nonblock) == static_cast<ssize_t>(n)) {
		errno = saved;
		return;
	}
	errno = saved;
	struct timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	static unsigned long long counter;
	unsigned long long x = static_cast<unsigned long long>(ts.tv_nsec) ^ (ts.tv_sec << 30) ^
	                       (static_cast<unsigned long long>(getpid()) << 40) ^ ++counter * 0x9e3779b97f4a7c15ULL;
	for (size_t i = 0; i < n; i++) {
		x ^= x >> 29;
		x *= 0xbf58476d1ce4e5b9ULL;
		out[i] = static_cast<unsigned char>(x >> 56);
	}
}

const char name_chars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Tries fresh names in the template's last six places until make() succeeds or fails for a
// reason other than the name being taken.
template <typename Make>
int make_unique(char *name, Make make)
{
	size_t len = 0;
	while (name[len])
		len++;
	if (len < 6) {
		errno = EINVAL;
		return -1;
	}
	char *x = name + len - 6;
	if (x[0] != 'X' || x[1] != 'X' || x[2] != 'X' || x[3] != 'X' || x[4] != 'X' || x[5] != 'X') {
		errno = EINVAL;
		return -1;
	}
	for (int attempt = 0; attempt < 100; attempt++) {
		unsigned char r[6];
		random_bytes(r, sizeof r);
		for (int i = 0; i < 6; i++)
			x[i] = name_chars[r[i] % 62];
		int result = make(name);
		if (result >= 0 || errno != EEXIST)
			return result;
	}
	errno = EEXIST;
	return -1;
}

} // namespace

extern "C" {

int mkostemp(char *name, int flags)
{
	return make_unique(name, [flags](const char *path) {
		return open(path, O_RDWR | O_CREAT | O_EXCL | (flags & ~O_ACCMODE), 0600);
	});
}

int mkstemp(char *name)
{
	return mkostemp(name, 0);
}

char *mkdtemp(char *name)
{
	int r = make_unique(name, [](const char *path) { return mkdir(path, 0700); });
	return r < 0 ? nullptr : name;
}

// The file has no name from the start: it is unlinked before the stream is made.
FILE *tmpfile(void)
{
	char name[] = "/tmp/tmpXXXXXX";
	int fd = mkstemp(name);
	if (fd < 0)
		return nullptr;
	unlink(name);
	FILE *f = fdopen(fd, "w+");
	if (!f) {
		int saved = errno;
		close(fd);
		errno = saved;
	}
	return f;
}

}

// Only the name is chosen, so another process may take it before the caller does.
extern "C" char *mktemp(char *name)
{
	int saved = errno;
	int r = make_unique(name, [](const char *path) {
		struct stat st;
		if (lstat(path, &st) == 0) {
			errno = EEXIST;
			return -1;
		}
		return errno == ENOENT ? 0 : -1;
	});
	if (r < 0)
		*name = 0;
	else
		errno = saved;
	return name;
}
