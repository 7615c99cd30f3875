/* fopen_modes: opens argv[2] with the mode text argv[1]; the sibling script reads the open
   flags in the trace. */
#include <stdio.h>
#include "check.h"

int main(int argc, char **argv)
{
	if (argc != 3)
		return 2;
	FILE *f = fopen(argv[2], argv[1]);
	CHECK(f != NULL);
	if (f)
		CHECK_INT(fclose(f), 0);
	return check_done();
}
