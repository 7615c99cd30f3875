/* stat.c: the stat family fills struct stat from the kernel's statx record: same record
   through every path, links described by lstat, device numbers in the 32-bit encoding,
   and an untouched buffer on failure. */
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include "check.h"
#include "scratch.h"

/* Both seconds and nanoseconds are compared, so a lost fractional part shows up as a difference. */
static int same_times(const struct timespec *a, const struct timespec *b)
{
	return a->tv_sec == b->tv_sec && a->tv_nsec == b->tv_nsec;
}

/* The comparison is field by field rather than memcmp, so padding and unlisted fields play no
   part. Calls on an unchanged file must agree on every listed field. */
static int same_stat(const struct stat *a, const struct stat *b)
{
	return a->st_dev == b->st_dev && a->st_ino == b->st_ino && a->st_mode == b->st_mode &&
	       a->st_nlink == b->st_nlink && a->st_uid == b->st_uid && a->st_gid == b->st_gid &&
	       a->st_rdev == b->st_rdev && a->st_size == b->st_size &&
	       a->st_blksize == b->st_blksize && a->st_blocks == b->st_blocks &&
	       same_times(&a->st_atim, &b->st_atim) && same_times(&a->st_mtim, &b->st_mtim) &&
	       same_times(&a->st_ctim, &b->st_ctim);
}

/* The fields straight from the kernel's record, against the converted ones. */
static void against_statx(const char *path, const struct stat *st)
{
	struct statx x;
	/* AT_SYMLINK_NOFOLLOW matches lstat, so links() can check a link's own record here. */
	CHECK_INT(statx(AT_FDCWD, path, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &x), 0);
	/* Only the low 32 bits of stx_ino are compared, as the cast keeps them. */
	CHECK_INT(st->st_ino, (unsigned)x.stx_ino);
	/* The minor's low 8 bits go to bits 0-7, the major's 12 bits to 8-19, and the minor's next 12
	   bits to 20-31. For example, major 8 and minor 1 give 0x801. */
	CHECK_INT(st->st_dev, ((x.stx_dev_major & 0xfff) << 8) | (x.stx_dev_minor & 0xff) |
	                      ((x.stx_dev_minor & 0xfff00) << 12));
	CHECK_INT(st->st_mode, x.stx_mode);
	CHECK_INT(st->st_nlink, x.stx_nlink);
	CHECK_INT(st->st_uid, x.stx_uid);
	CHECK_INT(st->st_gid, x.stx_gid);
	CHECK_INT(st->st_size, x.stx_size);
	CHECK_INT(st->st_blocks, x.stx_blocks);
	CHECK_INT(st->st_blksize, x.stx_blksize);
	CHECK_INT(st->st_mtim.tv_sec, x.stx_mtime.tv_sec);
	CHECK_INT(st->st_mtim.tv_nsec, x.stx_mtime.tv_nsec);
	/* Access and change times are compared to the second only. */
	CHECK_INT(st->st_atime, x.stx_atime.tv_sec);
	CHECK_INT(st->st_ctime, x.stx_ctime.tv_sec);
}

static void regular_file(void)
{
	const char *path = scratch_path("file");
	int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0640);
	CHECK(fd >= 0);
	CHECK_INT(write(fd, "0123456789", 10), 10);
	/* A distinct owner and group where the test may give them, so that a mix-up shows. */
	uid_t owner = getuid();
	gid_t group = getgid();
	/* fchown to 1234 and 5678 succeeds only with privilege; otherwise the caller's real ids are
	   expected. */
	if (fchown(fd, 1234, 5678) == 0)
		owner = 1234, group = 5678;

	struct stat by_path, by_fd, by_at;
	/* Three routes to one file, with nothing changed between them, must give equal records. */
	CHECK_INT(stat(path, &by_path), 0);
	CHECK_INT(fstat(fd, &by_fd), 0);
	CHECK_INT(fstatat(AT_FDCWD, path, &by_at, 0), 0);
	CHECK(same_stat(&by_path, &by_fd));
	CHECK(same_stat(&by_path, &by_at));
	CHECK(S_ISREG(by_path.st_mode));
	CHECK_INT(by_path.st_mode & 07777, 0640);
	CHECK_INT(by_path.st_size, 10);
	CHECK_INT(by_path.st_nlink, 1);
	CHECK_INT(by_path.st_uid, owner);
	CHECK_INT(by_path.st_gid, group);
	/* A regular file carries no device number. */
	CHECK_INT(by_path.st_rdev, 0);
	CHECK(by_path.st_mtim.tv_nsec >= 0 && by_path.st_mtim.tv_nsec < 1000000000);
	against_statx(path, &by_path);
	close(fd);

	/* Relative to a directory descriptor. */
	int dir = open(scratch_dir, O_RDONLY | O_DIRECTORY);
	/* The relative name under a directory descriptor must reach the same record that the full path
	   gave. */
	CHECK_INT(fstatat(dir, "file", &by_at, 0), 0);
	CHECK(same_stat(&by_path, &by_at));
	close(dir);
}

static void links(void)
{
	const char *link = scratch_path("link");
	/* The link's text is "file", so lstat reports size 4. The target is resolved from the link's
	   directory. */
	CHECK_INT(symlink("file", link), 0);
	struct stat target, own, at;
	CHECK_INT(stat(link, &target), 0);
	CHECK(S_ISREG(target.st_mode));
	CHECK_INT(target.st_size, 10);
	CHECK_INT(lstat(link, &own), 0);
	CHECK(S_ISLNK(own.st_mode));
	CHECK_INT(own.st_size, 4);
	/* Different inodes show that lstat described the link itself, not its target. */
	CHECK(own.st_ino != target.st_ino);
	against_statx(link, &own);
	CHECK_INT(fstatat(AT_FDCWD, link, &at, AT_SYMLINK_NOFOLLOW), 0);
	CHECK(same_stat(&own, &at));
}

static void other_kinds(void)
{
	struct stat st;
	int fds[2];
	CHECK_INT(pipe(fds), 0);
	CHECK_INT(fstat(fds[0], &st), 0);
	CHECK(S_ISFIFO(st.st_mode));
	close(fds[0]);
	close(fds[1]);
	CHECK_INT(stat(scratch_dir, &st), 0);
	CHECK(S_ISDIR(st.st_mode));
	CHECK_INT(st.st_mode & 07777, 0700);
}

/* The device numbers and their expected encodings. */
static void device_nodes(void)
{
	/* As a worked row, 259 and 300000 (0x493e0) give 0x103 << 8, plus 0xe0, plus 0x493 << 20,
	   which is 0x493103e0. Major 0xfff and minor 0x7ffff fill every bit but the top one. */
	static const struct {
		unsigned major, minor, encoded;
	} nodes[] = {
		{4, 64, 0x440},
		{8, 1, 0x801},
		{259, 300000, 0x493103e0},
		{1, 0x100, 0x100100},
		{0xfff, 0x7ffff, 0x7fffffff},
	};
	for (unsigned i = 0; i < sizeof nodes / sizeof nodes[0]; i++) {
		const char *path = scratch_path("node");
		/* Making a character node needs privilege. On EPERM the rest of the rows are skipped and
		   the test still passes. */
		if (mknod(path, S_IFCHR | 0600, nodes[i].encoded) < 0) {
			CHECK(errno == EPERM);
			return;
		}
		struct statx x;
		struct stat st;
		CHECK_INT(statx(AT_FDCWD, path, 0, STATX_BASIC_STATS, &x), 0);
		CHECK_INT(x.stx_rdev_major, nodes[i].major);
		CHECK_INT(x.stx_rdev_minor, nodes[i].minor);
		CHECK_INT(stat(path, &st), 0);
		CHECK(S_ISCHR(st.st_mode));
		CHECK_INT(st.st_rdev, nodes[i].encoded);
		/* major(), minor() and makedev() must agree with the same encoding in both directions. */
		CHECK_INT(major(st.st_rdev), nodes[i].major);
		CHECK_INT(minor(st.st_rdev), nodes[i].minor);
		CHECK_INT(makedev(nodes[i].major, nodes[i].minor), nodes[i].encoded);
		unlink(path);
	}
}

static void failures(void)
{
	struct stat st, pattern;
	/* Both buffers get the same fill, so the final memcmp proves that no failing call wrote to st. */
	memset(&st, 0xa5, sizeof st);
	memset(&pattern, 0xa5, sizeof pattern);
	errno = 0;
	CHECK_INT(stat(scratch_path("absent"), &st), -1);
	CHECK_INT(errno, ENOENT);
	/* Only the return value is checked for lstat, but its buffer must also stay untouched. */
	CHECK_INT(lstat(scratch_path("absent"), &st), -1);
	CHECK_INT(fstat(-1, &st), -1);
	CHECK_INT(errno, EBADF);
	/* An empty path is ENOENT, not the current directory. */
	CHECK_INT(stat("", &st), -1);
	CHECK_INT(errno, ENOENT);
	CHECK(memcmp(&st, &pattern, sizeof st) == 0);
}

int main(void)
{
	if (!CHECK(scratch_open("stat") == 0))
		return check_done();
	regular_file();
	links();
	other_kinds();
	device_nodes();
	failures();
	/* The names to remove end with a null pointer. */
	static const char *const files[] = {"file", "link", "node", 0};
	scratch_close(files);
	return check_done();
}
