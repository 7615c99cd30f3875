/* mknod: mknod [-m MODE] NAME b|c MAJOR MINOR, or mknod [-m MODE] NAME p, makes a block or
   character device node or a named pipe. MODE is octal (default 0666). */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "output.h"

static int number(const char *text, unsigned long *value)
{
	char *end;

	*value = strtoul(text, &end, 0);
	return *text != '\0' && *end != '\0' ? -1 : *text == '\0' ? -1 : 0;
}

int main(int argc, char **argv)
{
	unsigned long mode = 0666, major = 0, minor = 0;
	mode_t type;
	char *end;
	int c, n;

	check_output_at_exit("mknod");

	while ((c = getopt(argc, argv, "m:")) != -1) {
		if (c != 'm')
			goto usage;
		mode = strtoul(optarg, &end, 8);
		if (*optarg == '\0' || *end != '\0' || mode > 07777)
			goto usage;
	}
	n = argc - optind;
	if (n < 2 || strlen(argv[optind + 1]) != 1)
		goto usage;
	switch (argv[optind + 1][0]) {
	case 'b': type = S_IFBLK; break;
	case 'c': case 'u': type = S_IFCHR; break;
	case 'p': type = S_IFIFO; break;
	default: goto usage;
	}
	if (type == S_IFIFO ? n != 2 : n != 4 || number(argv[optind + 2], &major) != 0 ||
	    number(argv[optind + 3], &minor) != 0 || major > 0xfff || minor > 0xfffff)
		goto usage;
	if (mknod(argv[optind], type | mode, makedev(major, minor)) != 0 ||
	    (mode & ~0777 && chmod(argv[optind], mode) != 0)) {
		fprintf(stderr, "mknod: %s: %s\n", argv[optind], strerror(errno));
		return 1;
	}
	return 0;
usage:
	fprintf(stderr, "usage: mknod [-m MODE] NAME b|c MAJOR MINOR\n       mknod [-m MODE] NAME p\n");
	return 2;
}
