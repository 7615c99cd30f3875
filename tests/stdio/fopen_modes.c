/* fopen_modes: opens argv[2] with the mode text argv[1]; the sibling script reads the open
   flags in the trace. With a third argument the mode must be refused with EINVAL. */
#include <errno.h>
#include <stdio.h>
#include "check.h"

int main(int argc, char **argv)
{
	if (argc != 3 && argc != 4)
		return 2;
	errno = 0;
	FILE *f = fopen(argv[2], argv[1]);
	if (argc == 4) {
		CHECK(f == NULL);
		CHECK_INT(errno, EINVAL);
		return check_done();
	}
	CHECK(f != NULL);
	if (f)
		CHECK_INT(fclose(f), 0);
	return check_done();
}
