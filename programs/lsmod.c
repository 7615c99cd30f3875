/* lsmod: lists the loaded kernel modules from /proc/modules: name, size, users, used by. */
#include <stdio.h>
#include <string.h>

#include "output.h"

/* Prints /proc/modules as a table, taking the first four words of each line. */
int main(int argc, char **argv)
{
	char line[512], *field[4], *rest;
	FILE *modules;

	check_output_at_exit("lsmod");

	(void)argv;
	if (argc > 1) {
		fprintf(stderr, "usage: lsmod\n");
		return 2;
	}
	modules = fopen("/proc/modules", "r");
	if (modules == NULL) {
		perror("lsmod: /proc/modules");
		return 1;
	}
	printf("%-20s %8s  %s\n", "Module", "Size", "Used by");
	while (fgets(line, sizeof line, modules) != NULL) {
		int n = 0;
		rest = line;
		/* At most four words are split off: name, size, use count and users; the rest of the line
		   is ignored. */
		while (n < 4 && (field[n] = strtok_r(n == 0 ? line : NULL, " \n", &rest)) != NULL)
			n++;
		/* Lines with fewer than four words are skipped. */
		if (n < 4)
			continue;
		/* A lone "-" means no users and prints as blank. */
		if (strcmp(field[3], "-") == 0)
			field[3] = "";
		printf("%-20s %8s  %s %s\n", field[0], field[1], field[2], field[3]);
	}
	fclose(modules);
	return 0;
}
