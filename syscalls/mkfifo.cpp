// mkfifo.cpp: named pipes, which the kernel makes as special files through mknod.
#include <sys/stat.h>

extern "C" {

int mkfifo(const char *path, mode_t mode)
{
	return mknod(path, S_IFIFO | (mode & 07777), 0);
}

}
