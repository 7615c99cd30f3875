/* switchroot.h: handing over from an initramfs to the real root, shared by switch_root and
   init: the kernel's file systems move into the new root, the initramfs's files are deleted
   (their memory is freed only so), and the new root becomes / for the program started. */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

static const char *const switch_moved[] = { "/dev", "/proc", "/sys", "/run" };

/* Whether an entry (status from statx) is in the same mount as the directory being emptied:
   a mount point, bind mounts of the same file system included, is another mount. */
static inline int same_mount(const struct statx *entry, const struct statx *top)
{
	if (entry->stx_dev_major != top->stx_dev_major || entry->stx_dev_minor != top->stx_dev_minor)
		return 0;
	if (entry->stx_attributes_mask & entry->stx_attributes & STATX_ATTR_MOUNT_ROOT)
		return 0;
	return !(entry->stx_mask & top->stx_mask & STATX_MNT_ID) || entry->stx_mnt_id == top->stx_mnt_id;
}

static inline int mount_status(int dir, const char *name, struct statx *st)
{
	return statx(dir, name, AT_SYMLINK_NOFOLLOW | (*name ? 0 : AT_EMPTY_PATH),
		     STATX_TYPE | STATX_MNT_ID, st);
}

/* Deletes everything below the directory open on fd that is in the mount top describes, and
   never enters another mount (such as the new root); closes fd. Returns the number of names
   deleted. */
static inline long delete_tree(int fd, const struct statx *top)
{
	DIR *d = fdopendir(fd);
	struct dirent *entry;
	long deleted = 0;

	if (d == NULL) {
		close(fd);
		return 0;
	}
	while ((entry = readdir(d)) != NULL) {
		const char *name = entry->d_name;
		struct statx st;
		int is_dir;

		if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
			continue;
		if (mount_status(dirfd(d), name, &st) != 0 || !same_mount(&st, top))
			continue;
		is_dir = S_ISDIR(st.stx_mode);
		if (is_dir) {
			int sub = openat(dirfd(d), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
			if (sub >= 0)
				deleted += delete_tree(sub, top);
		}
		if (unlinkat(dirfd(d), name, is_dir ? AT_REMOVEDIR : 0) == 0)
			deleted++;
	}
	closedir(d);
	return deleted;
}

/* Makes newroot (a mount point) the root and the working directory, for the caller to start
   the new root's init. Returns 0, or -1 with errno set and what failed in *step; *deleted
   counts the initramfs's names deleted. They go only when / is a RAM file system holding
   /init: never a disk. */
static inline int switch_root_enter(const char *newroot, long *deleted, const char **step)
{
	struct stat root, target, st;
	struct statx top;
	struct statfs fs;
	char path[512];
	int fd;

	*deleted = 0;
	*step = newroot;
	if (stat("/", &root) != 0 || stat(newroot, &target) != 0)
		return -1;
	if (root.st_dev == target.st_dev) {
		errno = EINVAL;
		*step = "the new root is no mount point";
		return -1;
	}
	for (unsigned i = 0; i < sizeof switch_moved / sizeof *switch_moved; i++) {
		const char *dir = switch_moved[i];
		if (stat(dir, &st) != 0 || st.st_dev == root.st_dev)
			continue;
		snprintf(path, sizeof path, "%s%s", newroot, dir);
		if (mount(dir, path, NULL, MS_MOVE, NULL) != 0)
			umount2(dir, MNT_DETACH);
	}
	*step = "chdir";
	if (chdir(newroot) != 0)
		return -1;
	*step = "/";
	if (statfs("/", &fs) != 0)
		return -1;
	if ((fs.f_type == 0x858458f6 || fs.f_type == 0x01021994) && access("/init", F_OK) == 0 &&
	    (fd = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) >= 0) {
		if (mount_status(fd, "", &top) == 0)
			*deleted = delete_tree(fd, &top);
		else
			close(fd);
	}
	*step = "moving the new root to /";
	if (mount(".", "/", NULL, MS_MOVE, NULL) != 0)
		return -1;
	*step = "chroot";
	return chroot(".") == 0 && chdir("/") == 0 ? 0 : -1;
}
