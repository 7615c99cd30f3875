/* rm: rm [-r] [-f] PATH... removes files; -r removes directories with everything in them
   (symbolic links are removed, never followed); -f is silent about paths that do not exist. */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "output.h"

/* Both are set by main's option loop before the first removal. */
static int recursive, force;

static int remove_at(int dir, const char *name, const char *shown)
{
	struct stat st;

	/* AT_SYMLINK_NOFOLLOW makes a link to a directory count as a plain file, so it is unlinked and
	   its target is not entered. */
	if (fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
		goto fail;
	if (S_ISDIR(st.st_mode)) {
		int fd, status = 0;
		DIR *d;
		struct dirent *entry;

		if (!recursive) {
			errno = EISDIR;
			goto fail;
		}
		/* O_NOFOLLOW makes the open fail if name became a symbolic link after the fstatat. */
		if ((fd = openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) < 0 ||
		    (d = fdopendir(fd)) == NULL)
			goto fail;
		/* A failing entry does not stop the others, but status -1 then returns before unlinkat, so
		   the directory stays. Errors name only the entry, not its full path. */
		while ((entry = readdir(d)) != NULL)
			if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0 &&
			    remove_at(dirfd(d), entry->d_name, entry->d_name) != 0)
				status = -1;
		closedir(d);
		if (status != 0)
			return -1;
	}
	if (unlinkat(dir, name, S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0) == 0)
		return 0;
fail:
	/* With -f, a path that does not exist counts as removed. */
	if (force && errno == ENOENT)
		return 0;
	fprintf(stderr, "rm: %s: %s\n", shown, strerror(errno));
	return -1;
}

int main(int argc, char **argv)
{
	int c, status = 0;

	check_output_at_exit("rm");

	while ((c = getopt(argc, argv, "rRf")) != -1) {
		if (c == 'f')
			force = 1;
		else if (c == 'r' || c == 'R')
			recursive = 1;
		else
			goto usage;
	}
	/* "rm -f" with no paths exits 0. */
	if (optind == argc && !force)
		goto usage;
	for (int i = optind; i < argc; i++)
		if (remove_at(AT_FDCWD, argv[i], argv[i]) != 0)
			status = 1;
	return status;
usage:
	fprintf(stderr, "usage: rm [-r] [-f] PATH...\n");
	return 2;
}
