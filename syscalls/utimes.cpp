// utimes.cpp: setting file times from microsecond and whole-second records.
#include <sys/time.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <utime.h>
#include <errno.h>

extern "C" {

// Null times set both times to the current time. Microseconds out of range would wrap into
// another time when multiplied, so they are refused.
int futimesat(int dirfd, const char *path, const struct timeval times[2])
{
	if (!times)
		return utimensat(dirfd, path, nullptr, 0);
	struct timespec t[2];
	for (int i = 0; i < 2; i++) {
		if (times[i].tv_usec < 0 || times[i].tv_usec > 999999) {
			errno = EINVAL;
			return -1;
		}
		t[i].tv_sec = times[i].tv_sec;
		t[i].tv_nsec = (long)((unsigned long)times[i].tv_usec * 1000);
	}
	return utimensat(dirfd, path, t, 0);
}

int utimes(const char *path, const struct timeval times[2])
{
	return futimesat(AT_FDCWD, path, times);
}

int utime(const char *path, const struct utimbuf *times)
{
	if (!times)
		return utimes(path, nullptr);
	struct timeval t[2];
	t[0].tv_sec = times->actime;
	t[0].tv_usec = 0;
	t[1].tv_sec = times->modtime;
	t[1].tv_usec = 0;
	return utimes(path, t);
}

}
