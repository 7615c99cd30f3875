/* echo: writes its arguments, separated by blanks, and a newline (none with -n). */
#include <stdio.h>
#include <string.h>

#include "output.h"

int main(int argc, char **argv)
{
	int newline = 1, i = 1;

	check_output_at_exit("echo");

	if (i < argc && strcmp(argv[i], "-n") == 0) {
		newline = 0;
		i++;
	}
	for (; i < argc; i++) {
		fputs(argv[i], stdout);
		if (i + 1 < argc)
			putchar(' ');
	}
	if (newline)
		putchar('\n');
	return 0;
}
