/* uname: uname [-asnrvm] prints what the kernel says of itself: system name (-s, the default),
   node name, release, version and machine, in that order; -a prints them all. */
#include <stdio.h>
#include <string.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "output.h"

int main(int argc, char **argv)
{
	static const char letters[] = "snrvm";
	struct utsname un;
	unsigned wanted = 0;
	int c;

	check_output_at_exit("uname");

	while ((c = getopt(argc, argv, "asnrvm")) != -1) {
		if (c == '?')
			goto usage;
		wanted |= c == 'a' ? 0x1f : 1u << (strchr(letters, c) - letters);
	}
	if (optind != argc)
		goto usage;
	if (uname(&un) != 0) {
		perror("uname");
		return 1;
	}
	const char *fields[] = { un.sysname, un.nodename, un.release, un.version, un.machine };
	const char *sep = "";
	for (unsigned i = 0; i < 5; i++)
		if ((wanted ? wanted : 1) & 1u << i) {
			printf("%s%s", sep, fields[i]);
			sep = " ";
		}
	putchar('\n');
	return 0;
usage:
	fprintf(stderr, "usage: uname [-asnrvm]\n");
	return 2;
}
