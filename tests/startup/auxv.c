/* auxv.c: getauxval answers every type the kernel passed, the table's and the larger ones,
   and ENOENT for a type it did not pass; a success leaves errno alone. */
#include <errno.h>
#include <sys/auxv.h>
#include <unistd.h>
#include "check.h"

int main(void)
{
	errno = 7;
	CHECK_INT(getauxval(AT_PAGESZ), 4096);
	CHECK(getauxval(AT_ENTRY) == (unsigned long)main);
	CHECK(getauxval(AT_RANDOM) != 0);
	CHECK_INT(getauxval(AT_UID), getuid());
	CHECK_INT(getauxval(AT_EGID), getegid());
	/* the image itself needs VFPv3, so every machine it runs on reports it */
	CHECK(getauxval(AT_HWCAP) & HWCAP_VFPv3);
	CHECK_INT(errno, 7);
	for (unsigned long type = 1; type <= 32; type++) {
		errno = 0;
		unsigned long v = getauxval(type);
		if (errno == ENOENT)
			CHECK_INT(auxv_values[type], 0);
		else
			CHECK_INT(v, auxv_values[type]);
	}
	static const unsigned long absent[] = {AT_NULL, 1000, 0x7fffffff, ~0ul};
	for (unsigned i = 0; i < sizeof absent / sizeof absent[0]; i++) {
		errno = 0;
		CHECK_INT(getauxval(absent[i]), 0);
		CHECK_INT(errno, ENOENT);
	}
	return check_done();
}
