/* statvfs.c: statvfs and fstatvfs agree with the kernel's statfs on the same file system. */
#include <sys/statvfs.h>
#include <sys/statfs.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>
#include "check.h"

int main(void)
{
	static const char *const paths[] = {"/", "/tmp", "/proc"};
	for (int i = 0; i < 3; i++) {
		struct statvfs v, fv;
		struct statfs k;
		/* A path that statfs cannot reach, such as an absent /proc, is skipped rather than failed. */
		if (statfs(paths[i], &k) != 0)
			continue;
		CHECK_INT(statvfs(paths[i], &v), 0);
		int fd = open(paths[i], O_RDONLY | O_DIRECTORY);
		CHECK(fd >= 0);
		CHECK_INT(fstatvfs(fd, &fv), 0);
		close(fd);
		CHECK_INT(v.f_bsize, k.f_bsize);
		/* A zero fragment size from the kernel falls back to the block size. */
		CHECK_INT(v.f_frsize, k.f_frsize ? k.f_frsize : k.f_bsize);
		CHECK(v.f_blocks == k.f_blocks && v.f_bfree == k.f_bfree && v.f_bavail == k.f_bavail);
		/* f_favail is expected to equal f_ffree, since the kernel's record has no separate count
		   of files available. */
		CHECK(v.f_files == k.f_files && v.f_ffree == k.f_ffree && v.f_favail == k.f_ffree);
		CHECK_INT(v.f_namemax, k.f_namelen);
		CHECK(v.f_bavail <= v.f_bfree && v.f_bfree <= v.f_blocks);
		/* The kernel's "flags valid" mark is not a mount flag. */
		CHECK_INT(v.f_flag & 0x20, 0);
		/* Apart from that mark, the flag bits are copied unchanged. */
		CHECK_INT(v.f_flag, k.f_flags & ~0x20);
		CHECK(fv.f_blocks == v.f_blocks && fv.f_bsize == v.f_bsize && fv.f_flag == v.f_flag);
		/* fstatvfs on the directory's descriptor must describe the same file system as the path
		   did. */
		CHECK(fv.f_fsid == v.f_fsid);
	}
	struct statvfs v;
	CHECK_INT(statvfs("/", &v), 0);
	CHECK(v.f_bsize > 0 && v.f_namemax > 0);
	errno = 0;
	/* The path is chosen so that it does not exist. */
	CHECK_INT(statvfs("/nonexistent-ember-path", &v), -1);
	CHECK_INT(errno, ENOENT);
	errno = 0;
	CHECK_INT(fstatvfs(-1, &v), -1);
	CHECK_INT(errno, EBADF);
	return check_done();
}
