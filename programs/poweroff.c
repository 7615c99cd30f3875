/* poweroff, reboot: poweroff [-n] and reboot [-n] write the file systems' data back (unless
   -n) and power the machine off or restart it at once; which one by the name the program is
   called by. */
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/reboot.h>
#include <unistd.h>

#include "output.h"

int main(int argc, char **argv)
{
	const char *name = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];
	int restart = strcmp(name, "reboot") == 0, c, no_sync = 0;

	check_output_at_exit(name);

	while ((c = getopt(argc, argv, "n")) != -1) {
		if (c != 'n')
			goto usage;
		no_sync = 1;
	}
	if (optind != argc)
		goto usage;
	if (!no_sync)
		sync();
	reboot(restart ? RB_AUTOBOOT : RB_POWER_OFF);
	fprintf(stderr, "%s: %s\n", name, strerror(errno));
	return 1;
usage:
	fprintf(stderr, "usage: %s [-n]\n", restart ? "reboot" : "poweroff");
	return 2;
}
