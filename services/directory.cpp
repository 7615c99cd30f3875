// directory.cpp: directory streams, which hand out the kernel's records where getdents64 put them.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stddef.h>
#include <stdlib.h>
#include <unistd.h>
#include <sys/stat.h>

static_assert(offsetof(dirent, d_reclen) == 16 && offsetof(dirent, d_type) == 18 &&
              offsetof(dirent, d_name) == 19, "struct dirent is the kernel's 64-bit record");
static_assert(sizeof(dirent) == 280, "a full-size entry takes 280 bytes");

struct __dirstream {
	int dir_descriptor;
	// Bytes of records not yet handed out; 0 means the buffer must be refilled.
	unsigned unread_bytes;
	dirent *next_entry;
	alignas(8) unsigned char entry_buffer[16240];
};

namespace {

DIR *wrap_descriptor(int fd)
{
	DIR *dir = static_cast<DIR *>(malloc_zeroed(sizeof(DIR)));
	if (dir)
		dir->dir_descriptor = fd;
	return dir;
}

}

extern "C" {

// The descriptor is looked at, never changed: a closed one, or one opened only as a path, is
// EBADF and anything but a directory ENOTDIR, here rather than at the first read.
DIR *fdopendir(int fd)
{
	int flags = fcntl(fd, F_GETFL);
	if (flags < 0)
		return nullptr;
	if (flags & O_PATH) {
		errno = EBADF;
		return nullptr;
	}
	struct stat status;
	if (fstat(fd, &status) < 0)
		return nullptr;
	if (!S_ISDIR(status.st_mode)) {
		errno = ENOTDIR;
		return nullptr;
	}
	return wrap_descriptor(fd);
}

// Close-on-exec, so that a program started while the stream is open does not inherit it.
// O_DIRECTORY has already made sure of what fdopendir would look at.
DIR *opendir(const char *name)
{
	int fd = open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd < 0)
		return nullptr;
	DIR *dir = wrap_descriptor(fd);
	if (!dir) {
		int error = errno;
		close(fd);
		errno = error;
	}
	return dir;
}

int closedir(DIR *dir)
{
	int result = close(dir->dir_descriptor);
	free(dir);
	return result;
}

dirent *readdir(DIR *dir)
{
	if (!dir->unread_bytes) {
		ssize_t n = getdents64(dir->dir_descriptor, dir->entry_buffer, sizeof dir->entry_buffer);
		if (n <= 0)
			return nullptr;
		dir->unread_bytes = n;
		dir->next_entry = reinterpret_cast<dirent *>(dir->entry_buffer);
	}
	dirent *entry = dir->next_entry;
	dir->next_entry = reinterpret_cast<dirent *>(reinterpret_cast<unsigned char *>(entry) + entry->d_reclen);
	dir->unread_bytes -= entry->d_reclen;
	return entry;
}

void rewinddir(DIR *dir)
{
	lseek(dir->dir_descriptor, 0, SEEK_SET);
	dir->unread_bytes = 0;
}

int dirfd(DIR *dir)
{
	return dir->dir_descriptor;
}

}
