// umount.cpp: umount, the flagless form of umount2.
#include <sys/mount.h>

extern "C" int umount(const char *target)
{
	return umount2(target, 0);
}
