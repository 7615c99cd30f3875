// stat.cpp: the stat family, converting the kernel's statx record into struct stat.
#include <sys/stat.h>
#include <fcntl.h>
#include "internal/platform.h"

namespace {

// Minor bits 0-7 in bits 0-7, major bits 0-11 in bits 8-19, minor bits 8-19 in bits 20-31;
// higher bits of either number are lost.
constexpr dev_t encode_device(unsigned int major, unsigned int minor)
{
	return ((major << 8) & 0xfff00) | ((minor << 12) & 0xfff00000) | (minor & 0xff);
}

static_assert(encode_device(4, 64) == 0x440 && encode_device(8, 1) == 0x801 &&
              encode_device(259, 300000) == 0x493103e0, "device number encoding");

void copy_time(struct timespec &to, const struct statx_timestamp &from)
{
	to.tv_sec = from.tv_sec;
	to.tv_nsec = from.tv_nsec;
}

// The one place where the kernel's record becomes the library's; padding is not written.
void fill_stat(struct stat &st, const struct statx &x)
{
	st.st_dev = encode_device(x.stx_dev_major, x.stx_dev_minor);
	st.st_ino = (ino_t)x.stx_ino;
	st.st_mode = x.stx_mode;
	st.st_nlink = x.stx_nlink;
	st.st_uid = x.stx_uid;
	st.st_gid = x.stx_gid;
	st.st_rdev = encode_device(x.stx_rdev_major, x.stx_rdev_minor);
	st.st_size = x.stx_size;
	st.st_blksize = x.stx_blksize;
	st.st_blocks = x.stx_blocks;
	copy_time(st.st_atim, x.stx_atime);
	copy_time(st.st_mtim, x.stx_mtime);
	copy_time(st.st_ctim, x.stx_ctime);
}

}

extern "C" {

int fstatat(int dirfd, const char *path, struct stat *buffer, int flags)
{
	struct statx x;
	if (statx(dirfd, path, flags | AT_NO_AUTOMOUNT, STATX_BASIC_STATS, &x) < 0)
		return -1;
	fill_stat(*buffer, x);
	return 0;
}

int fstat(int fd, struct stat *buffer)
{
	return fstatat(fd, "", buffer, AT_EMPTY_PATH);
}

int stat(const char *path, struct stat *buffer)
{
	return fstatat(AT_FDCWD, path, buffer, 0);
}

int lstat(const char *path, struct stat *buffer)
{
	return fstatat(AT_FDCWD, path, buffer, AT_SYMLINK_NOFOLLOW);
}

}
