// pathconf.cpp: the limits of a file's file system, and the configuration texts.
#include <errno.h>
#include <limits.h>
#include <string.h>
#include <unistd.h>
#include <sys/statfs.h>

namespace {

// Links per file by the file-system magic numbers where they differ from the common 127.
long link_limit(unsigned long type)
{
	switch (type) {
	case 0xef53: // ext2, ext3, ext4
		return 65000;
	case 0x9123683e: // btrfs
	case 0x58465342: // xfs
	case 0x01021994: // tmpfs
	case 0x858458f6: // ramfs
		return INT_MAX;
	}
	return 127;
}

long limit(const struct statfs &fs, int name)
{
	switch (name) {
	case _PC_LINK_MAX:
		return link_limit(fs.f_type);
	case _PC_MAX_CANON:
	case _PC_MAX_INPUT:
		return 255; // the terminal driver's line
	case _PC_NAME_MAX:
		return fs.f_namelen ? static_cast<long>(fs.f_namelen) : NAME_MAX;
	case _PC_PATH_MAX:
		return PATH_MAX;
	case _PC_PIPE_BUF:
		return PIPE_BUF;
	case _PC_CHOWN_RESTRICTED:
	case _PC_NO_TRUNC:
	case _PC_2_SYMLINKS:
		return 1;
	case _PC_VDISABLE:
		return 0;
	case _PC_FILESIZEBITS:
		return 64;
	case _PC_REC_XFER_ALIGN:
	case _PC_ALLOC_SIZE_MIN:
	case _PC_REC_MIN_XFER_SIZE:
	case _PC_REC_INCR_XFER_SIZE:
		return static_cast<long>(fs.f_bsize);
	case _PC_TIMESTAMP_RESOLUTION:
		return 1; // nanoseconds
	case _PC_SYNC_IO:
	case _PC_ASYNC_IO:
	case _PC_PRIO_IO:
	case _PC_REC_MAX_XFER_SIZE:
	case _PC_SYMLINK_MAX:
		return -1;
	}
	errno = EINVAL;
	return -1;
}

} // namespace

extern "C" {

long pathconf(const char *path, int name)
{
	struct statfs fs;
	if (statfs(path, &fs) != 0)
		return -1;
	return limit(fs, name);
}

long fpathconf(int fd, int name)
{
	struct statfs fs;
	if (fstatfs(fd, &fs) != 0)
		return -1;
	return limit(fs, name);
}

size_t confstr(int name, char *buffer, size_t size)
{
	const char *text;
	switch (name) {
	case _CS_PATH:
		text = "/bin:/usr/bin";
		break;
	case _CS_V6_ENV:
	case _CS_V7_ENV:
		text = "";
		break;
	default:
		errno = EINVAL;
		return 0;
	}
	size_t length = strlen(text);
	if (size) {
		size_t n = length < size ? length : size - 1;
		memcpy(buffer, text, n);
		buffer[n] = 0;
	}
	return length + 1;
}

}
