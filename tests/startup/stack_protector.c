/* stack_protector.c: built with -fstack-protector-all (see the script). With no argument it
   prints the guard; with "smash" it overruns a local array, which must end the process by
   SIGABRT with the report. */
#include <string.h>
#include <unistd.h>
#include "check.h"

extern unsigned long __stack_chk_guard;

static void __attribute__((noinline)) smash(const char *text, size_t n)
{
	char small[8];
	memcpy(small, text, n);
	write(1, small, 1);
}

int main(int argc, char **argv)
{
	static const char big[64] = "0123456789012345678901234567890123456789012345678901234567890";
	if (argc > 1) {
		/* a length the compiler cannot see */
		volatile size_t n = sizeof big;
		smash(big, n);
		return 0;
	}
	CHECK(__stack_chk_guard != 0);
	CHECK_INT(__stack_chk_guard & 0xff, 0);
	char hex[9];
	for (int i = 0; i < 8; i++)
		hex[i] = "0123456789abcdef"[(__stack_chk_guard >> (28 - 4 * i)) & 15];
	hex[8] = '\n';
	write(1, hex, sizeof hex);
	return check_done();
}
