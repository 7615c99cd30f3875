// files.cpp: the checked forms of the descriptor, path and name calls that fill a caller's buffer.
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>
#include <bits/stdlib_fortify.h>
#include <bits/unistd_fortify.h>

extern "C" {

// Each check in this file ends the process through __chk_fail before the plain call when the
// requested count exceeds the destination's size. Equal sizes pass, and the plain call's result is
// returned as it is.
ssize_t __read_chk(int fd, void *buffer, size_t count, size_t buffer_size)
{
	if (count > buffer_size)
		__chk_fail();
	return read(fd, buffer, count);
}

ssize_t __pread_chk(int fd, void *buffer, size_t count, off_t offset, size_t buffer_size)
{
	if (count > buffer_size)
		__chk_fail();
	return pread(fd, buffer, count, offset);
}

ssize_t __readlink_chk(const char *path, char *buffer, size_t size, size_t buffer_size)
{
	if (size > buffer_size)
		__chk_fail();
	return readlink(path, buffer, size);
}

ssize_t __readlinkat_chk(int dirfd, const char *path, char *buffer, size_t size, size_t buffer_size)
{
	if (size > buffer_size)
		__chk_fail();
	return readlinkat(dirfd, path, buffer, size);
}

char *__getcwd_chk(char *buffer, size_t size, size_t buffer_size)
{
	if (size > buffer_size)
		__chk_fail();
	// The size handed to getcwd is what gets compared, not the length of the path. An oversize
	// request fails even when the directory name is short.
	return getcwd(buffer, size);
}

// A negative size is left to getgroups, which refuses it.
int __getgroups_chk(int size, gid_t *list, size_t list_size)
{
	// size counts gid_t entries, so the object's byte size is divided first: a 16-byte list with
	// 4-byte gid_t holds 4 entries, so size 5 fails. A size of 0 asks only for the count and
	// passes.
	if (size > 0 && static_cast<size_t>(size) > list_size / sizeof(gid_t))
		__chk_fail();
	return getgroups(size, list);
}

int __ttyname_r_chk(int fd, char *buffer, size_t size, size_t buffer_size)
{
	if (size > buffer_size)
		__chk_fail();
	return ttyname_r(fd, buffer, size);
}

int __gethostname_chk(char *buffer, size_t length, size_t buffer_size)
{
	if (length > buffer_size)
		__chk_fail();
	return gethostname(buffer, length);
}

int __getdomainname_chk(char *buffer, size_t length, size_t buffer_size)
{
	if (length > buffer_size)
		__chk_fail();
	return getdomainname(buffer, length);
}

char *__realpath_chk(const char *path, char *resolved, size_t resolved_size)
{
	// realpath takes no length, so the destination must hold PATH_MAX bytes outright. A smaller
	// object fails even when the resolved path would be short.
	if (resolved_size < PATH_MAX)
		__chk_fail();
	return realpath(path, resolved);
}

}
