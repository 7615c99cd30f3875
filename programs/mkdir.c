/* mkdir: mkdir [-p] [-m MODE] DIR... makes directories; -p makes missing parents too and
   accepts directories that exist. MODE is octal. */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "output.h"

static int make(char *path, mode_t mode, int parents)
{
	struct stat st;

	if (parents) {
		/* Starting at path + 1 keeps a leading '/' from making an empty prefix; each later '/' is
		   cut briefly, so "a/b/c" makes "a", then "a/b", then "a/b/c" below. */
		for (char *p = path + 1; *p != '\0'; p++) {
			if (*p != '/')
				continue;
			*p = '\0';
			/* Parents get 0777, and ones that exist already are accepted. */
			int bad = mkdir(path, 0777) != 0 && errno != EEXIST;
			*p = '/';
			if (bad)
				return -1;
		}
	}
	if (mkdir(path, mode) == 0)
		return mode & ~0777 ? chmod(path, mode) : 0;
	/* With -p, an existing directory counts as success; an existing non-directory fails. */
	return parents && errno == EEXIST && stat(path, &st) == 0 && S_ISDIR(st.st_mode) ? 0 : -1;
}

int main(int argc, char **argv)
{
	mode_t mode = 0777;
	int parents = 0, c, status = 0;
	char *end;

	check_output_at_exit("mkdir");

	while ((c = getopt(argc, argv, "pm:")) != -1) {
		if (c == 'p') {
			parents = 1;
		} else if (c == 'm') {
			mode = (mode_t)strtoul(optarg, &end, 8);
			/* Empty text, trailing non-octal characters or values over 07777 give the usage
			   message. */
			if (*optarg == '\0' || *end != '\0' || mode > 07777)
				goto usage;
		} else {
			goto usage;
		}
	}
	if (optind == argc)
		goto usage;
	for (int i = optind; i < argc; i++)
		if (make(argv[i], mode, parents) != 0) {
			fprintf(stderr, "mkdir: %s: %s\n", argv[i], strerror(errno));
			status = 1;
		}
	return status;
usage:
	fprintf(stderr, "usage: mkdir [-p] [-m MODE] DIR...\n");
	return 2;
}
