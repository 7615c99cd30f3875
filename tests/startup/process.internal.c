/* process.internal.c: what start-up records: arguments, environment, the auxiliary table,
   the page size and its logarithm; sysconf and raise. */
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/auxv.h>
#include <unistd.h>
#include "check.h"

extern unsigned page_size;
extern int page_shift;

int main(int argc, char **argv, char **envp)
{
	CHECK(environ == envp);
	CHECK(argv[argc] == NULL);
	CHECK_INT(auxv_values[AT_PAGESZ], 4096);
	CHECK_INT(page_size, 4096);
	CHECK_INT(page_shift, 12);
	/* the ELF entry of a client is its main, Thumb bit included */
	CHECK(auxv_values[AT_ENTRY] == (unsigned long)main);
	CHECK_INT(auxv_values[0], 0);

	/* the shell script passes these to check argument and environment order */
	if (argc == 3) {
		CHECK_STR(argv[1], "one");
		CHECK_STR(argv[2], "two");
		/* the emulator may hand the variables over in either order */
		CHECK(envp[0] && envp[1] && envp[2] == NULL);
		CHECK(strcmp(envp[0], "EMBER_A=1") == 0 || strcmp(envp[1], "EMBER_A=1") == 0);
		CHECK(strcmp(envp[0], "EMBER_B=2") == 0 || strcmp(envp[1], "EMBER_B=2") == 0);
	} else if (argc == 2 && strcmp(argv[1], "empty") == 0) {
		CHECK(envp[0] == NULL);
	}

	CHECK_INT(sysconf(_SC_PAGESIZE), 4096);
	errno = 0;
	CHECK_INT(sysconf(1000), -1);
	CHECK_INT(errno, EINVAL);

	CHECK_INT(raise(0), 0);
	errno = 0;
	CHECK_INT(raise(-1), -1);
	CHECK_INT(errno, EINVAL);
	return check_done();
}
