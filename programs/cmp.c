/* cmp: cmp FILE1 FILE2 compares two files byte by byte: status 0 when they are equal, 1 with
   the first difference reported when they differ, 2 when one cannot be read. */
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "output.h"

int main(int argc, char **argv)
{
	FILE *a, *b;
	long offset = 1;
	int ca, cb;

	check_output_at_exit("cmp");

	if (argc != 3 || argv[1][0] == '-' || argv[2][0] == '-') {
		fprintf(stderr, "usage: cmp FILE1 FILE2\n");
		return 2;
	}
	for (int i = 1; i <= 2; i++) {
		FILE *f = fopen(argv[i], "r");
		if (f == NULL) {
			fprintf(stderr, "cmp: %s: %s\n", argv[i], strerror(errno));
			return 2;
		}
		*(i == 1 ? &a : &b) = f;
	}
	do {
		ca = getc(a);
		cb = getc(b);
		offset++;
	} while (ca == cb && ca != EOF);
	if (ferror(a) || ferror(b)) {
		fprintf(stderr, "cmp: %s: read error\n", ferror(a) ? argv[1] : argv[2]);
		return 2;
	}
	if (ca == cb)
		return 0;
	if (ca == EOF || cb == EOF)
		fprintf(stderr, "cmp: EOF on %s after byte %ld\n", ca == EOF ? argv[1] : argv[2], offset - 2);
	else
		printf("%s %s differ: byte %ld\n", argv[1], argv[2], offset - 1);
	return 1;
}
