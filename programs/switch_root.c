/* switch_root: switch_root NEWROOT INIT [ARGS] moves /dev, /proc, /sys and /run into NEWROOT,
   deletes every file of the initramfs without crossing into another file system, makes
   NEWROOT the root and runs INIT in this process (process 1 stays process 1). */
#include <stdlib.h>
#include "switchroot.h"
#include "output.h"

int main(int argc, char **argv)
{
	const char *step;
	long deleted;

	check_output_at_exit("switch_root");

	if (argc < 3 || argv[1][0] == '-') {
		fprintf(stderr, "usage: switch_root NEWROOT INIT [ARGS]\n");
		return 2;
	}
	if (switch_root_enter(argv[1], &deleted, &step) == 0) {
		execv(argv[2], argv + 2);
		step = argv[2];
	}
	fprintf(stderr, "switch_root: %s: %s\n", step, strerror(errno));
	return 1;
}
