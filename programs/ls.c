/* ls: ls [-a] [-l] [PATH]... lists directories sorted by name (-a also shows names starting
   with a dot) and names other files; -l adds the type and mode, links, owner, group, size. */
#include <dirent.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "output.h"

/* These are set by -a and -l in main before any listing; visible and show read them. */
static int all, longform;

static int visible(const struct dirent *entry)
{
	return all || entry->d_name[0] != '.';
}

static void show(const char *path, const char *name, const struct stat *st)
{
	/* The table is indexed by the type bits shifted down 12: directory 0040000 gives 4, 'd';
	   regular 0100000 gives 8, '-'; symlink 0120000 gives 10, 'l'. */
	static const char types[] = "?pc?d?b?-?l?s";
	unsigned kind;
	char mode[11], target[256];
	ssize_t length;

	if (!longform) {
		puts(name);
		return;
	}
	kind = (st->st_mode & S_IFMT) >> 12;
	/* Kinds past the 13 table letters print '?'. */
	mode[0] = kind < sizeof types - 1 ? types[kind] : '?';
	for (int i = 0; i < 9; i++)
		mode[1 + i] = st->st_mode & (0400 >> i) ? "rwxrwxrwx"[i] : '-';
	mode[10] = '\0';
	/* A set special bit replaces the matching execute letter, lower case when execute is also set. */
	if (st->st_mode & S_ISUID)
		mode[3] = mode[3] == 'x' ? 's' : 'S';
	if (st->st_mode & S_ISGID)
		mode[6] = mode[6] == 'x' ? 's' : 'S';
	if (st->st_mode & S_ISVTX)
		mode[9] = mode[9] == 'x' ? 't' : 'T';
	printf("%s %3u %5u %5u %8lld %s", mode, (unsigned)st->st_nlink, (unsigned)st->st_uid,
	       (unsigned)st->st_gid, (long long)st->st_size, name);
	/* readlink adds no null byte, so one byte is held back for it; longer targets are cut to 255
	   bytes. */
	if (S_ISLNK(st->st_mode) && (length = readlink(path, target, sizeof target - 1)) >= 0) {
		target[length] = '\0';
		printf(" -> %s", target);
	}
	putchar('\n');
}

static int list_directory(const char *dir)
{
	struct dirent **names;
	/* scandir allocates the array and each entry, filtered by visible and sorted by alphasort; the
	   loop frees every entry. */
	int count = scandir(dir, &names, visible, alphasort), status = 0;

	if (count < 0) {
		fprintf(stderr, "ls: %s: %s\n", dir, strerror(errno));
		return 1;
	}
	for (int i = 0; i < count; i++) {
		char path[4096];
		struct stat st;
		/* A cut path would name another file: a path that does not fit is this entry's error. */
		int length = snprintf(path, sizeof path, "%s/%s", dir, names[i]->d_name);
		if (length >= (int)sizeof path)
			errno = ENAMETOOLONG;
		/* Without -l, show prints only the name and never reads st, so lstat is skipped. */
		if (longform && (length >= (int)sizeof path || lstat(path, &st) != 0)) {
			fprintf(stderr, "ls: %s/%s: %s\n", dir, names[i]->d_name, strerror(errno));
			status = 1;
		} else {
			show(path, names[i]->d_name, &st);
		}
		free(names[i]);
	}
	free(names);
	return status;
}

int main(int argc, char **argv)
{
	int status = 0, c;

	check_output_at_exit("ls");

	while ((c = getopt(argc, argv, "al")) != -1) {
		switch (c) {
		case 'a': all = 1; break;
		case 'l': longform = 1; break;
		default:
			fprintf(stderr, "usage: ls [-a] [-l] [PATH]...\n");
			return 2;
		}
	}
	if (optind == argc)
		return list_directory(".");
	for (int i = optind; i < argc; i++) {
		struct stat st;
		if (lstat(argv[i], &st) != 0) {
			fprintf(stderr, "ls: %s: %s\n", argv[i], strerror(errno));
			status = 1;
		} else if (S_ISDIR(st.st_mode)) {
			/* Headers appear only with several operands, with a blank line before every header but
			   the first. */
			if (argc - optind > 1)
				printf("%s%s:\n", i > optind ? "\n" : "", argv[i]);
			status |= list_directory(argv[i]);
		} else {
			/* Anything not a directory is shown under the name given. */
			show(argv[i], argv[i], &st);
		}
	}
	return status;
}
