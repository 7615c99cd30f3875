// open.cpp: open and openat reached without a mode, which must not create a file: its
// permissions would be whatever the register held.
#include <fcntl.h>
#include <bits/fcntl_fortify.h>
#include "startup/process.h"

namespace {

void refuse_creation(int flags)
{
	if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE)
		ember::report_fatal("*** invalid open call: O_CREAT or O_TMPFILE without mode ***: terminated");
}

}

extern "C" {

int __open_2(const char *path, int flags)
{
	refuse_creation(flags);
	return open(path, flags);
}

int __openat_2(int dirfd, const char *path, int flags)
{
	refuse_creation(flags);
	return openat(dirfd, path, flags);
}

}
