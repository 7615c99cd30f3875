// statfs.cpp: statfs and fstatfs over the kernel's 64-bit statistics calls.
#include <sys/statfs.h>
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
