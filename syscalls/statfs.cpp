// statfs.cpp: statfs and fstatfs over the kernel's 64-bit statistics calls.
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include "syscalls/kernel.h"

// The kernel takes 88, the EABI size of its record, and fills the first 84 bytes.
static_assert(sizeof(struct statfs) == 88, "struct statfs is the EABI statfs64 record");

extern "C" {

int statfs(const char *path, struct statfs *buffer)
{
	return sys_statfs64(path, sizeof *buffer, buffer);
}

int fstatfs(int fd, struct statfs *buffer)
{
	return sys_fstatfs64(fd, sizeof *buffer, buffer);
}

}

namespace {

constexpr unsigned long flags_valid = 0x20; // the kernel's mark that f_flags was filled in

void to_statvfs(const struct statfs &k, struct statvfs *v)
{
	v->f_bsize = k.f_bsize;
	v->f_frsize = k.f_frsize ? k.f_frsize : k.f_bsize;
	v->f_blocks = k.f_blocks;
	v->f_bfree = k.f_bfree;
	v->f_bavail = k.f_bavail;
	v->f_files = k.f_files;
	v->f_ffree = k.f_ffree;
	v->f_favail = k.f_ffree;
	v->f_fsid = static_cast<unsigned long>(k.f_fsid.__val[0]);
	v->f_flag = k.f_flags & ~flags_valid;
	v->f_namemax = k.f_namelen;
}

} // namespace

extern "C" {

int statvfs(const char *path, struct statvfs *buffer)
{
	struct statfs k;
	if (statfs(path, &k) < 0)
		return -1;
	to_statvfs(k, buffer);
	return 0;
}

int fstatvfs(int fd, struct statvfs *buffer)
{
	struct statfs k;
	if (fstatfs(fd, &k) < 0)
		return -1;
	to_statvfs(k, buffer);
	return 0;
}

}
