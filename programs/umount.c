/* umount: umount [-f] [-l] TARGET... detaches file systems; -f forces, -l detaches lazily. */
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/mount.h>
#include <unistd.h>

#include "output.h"

static int usage(void)
{
	fprintf(stderr, "usage: umount [-f] [-l] TARGET...\n");
	return 2;
}

int main(int argc, char **argv)
{
	/* The flags add up: "-f -l" passes MNT_FORCE|MNT_DETACH to every target. */
	int flags = 0, status = 0, c;

	check_output_at_exit("umount");

	while ((c = getopt(argc, argv, "fl")) != -1) {
		switch (c) {
		case 'f': flags |= MNT_FORCE; break;
		case 'l': flags |= MNT_DETACH; break;
		default: return usage();
		}
	}
	if (optind >= argc)
		return usage();
	/* Each target is tried even after one fails; status becomes 1 when any one failed. */
	for (int i = optind; i < argc; i++)
		if (umount2(argv[i], flags) != 0) {
			fprintf(stderr, "umount: %s: %s\n", argv[i], strerror(errno));
			status = 1;
		}
	return status;
}
