/* ln: ln [-s] [-f] TARGET LINK makes LINK a hard link to TARGET, or with -s a symbolic link
   holding TARGET; -f replaces an existing LINK. */
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "output.h"

int main(int argc, char **argv)
{
	int symbolic = 0, force = 0, c, result;

	check_output_at_exit("ln");

	while ((c = getopt(argc, argv, "sf")) != -1) {
		if (c == 's')
			symbolic = 1;
		else if (c == 'f')
			force = 1;
		else
			goto usage;
	}
	if (argc - optind != 2)
		goto usage;
	if (force && unlink(argv[optind + 1]) != 0 && errno != ENOENT) {
		fprintf(stderr, "ln: %s: %s\n", argv[optind + 1], strerror(errno));
		return 1;
	}
	result = symbolic ? symlink(argv[optind], argv[optind + 1]) : link(argv[optind], argv[optind + 1]);
	if (result != 0) {
		fprintf(stderr, "ln: %s: %s\n", argv[optind + 1], strerror(errno));
		return 1;
	}
	return 0;
usage:
	fprintf(stderr, "usage: ln [-s] [-f] TARGET LINK\n");
	return 2;
}
