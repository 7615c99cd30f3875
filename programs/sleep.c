/* sleep: waits the given number of seconds, which may carry a decimal fraction ("0.25"). */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "output.h"

int main(int argc, char **argv)
{
	struct timespec wait = { 0, 0 };
	char *end;
	/* Scale is the nanoseconds of the first fraction digit, and each later digit is worth a tenth
	   of the one before. For "0.25", 2*100000000 + 5*10000000 = 250000000 ns. From the tenth digit
	   on, scale is 0. */
	long scale = 100000000;

	check_output_at_exit("sleep");

	/* The first character must be a digit, so "-1" and ".5" are refused. */
	if (argc != 2 || argv[1][0] < '0' || argv[1][0] > '9') {
		fprintf(stderr, "usage: sleep SECONDS[.FRACTION]\n");
		return 2;
	}
	wait.tv_sec = strtoul(argv[1], &end, 10);
	if (*end == '.')
		for (end++; *end >= '0' && *end <= '9'; end++, scale /= 10)
			wait.tv_nsec += (*end - '0') * scale;
	if (*end != '\0') {
		fprintf(stderr, "sleep: not a number of seconds: %s\n", argv[1]);
		return 2;
	}
	if (nanosleep(&wait, NULL) != 0) {
		perror("sleep");
		return 1;
	}
	return 0;
}
