/* stack.internal.c: start-up from a hand-made initial stack with an empty environment, an
   auxiliary vector with types above 32 (also ones that are negative as signed numbers), a type
   given twice, 16 KiB pages, random bytes for the stack guard and the secure mark, with
   descriptor 0 closed. The client entry it names is fake_main, whose result becomes the exit
   status. */
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/auxv.h>
#include <unistd.h>
#include "check.h"

extern unsigned page_size;
extern int page_shift;
/* Declared here without noreturn, so that a start-up that came back would fail the test. */
void library_init(unsigned long *initial_stack);

static int fake_main(int argc, char **argv, char **envp);
extern unsigned long __stack_chk_guard;
static const unsigned char random_bytes[16] = {0x11, 0x22, 0x33, 0x44, 0x55};

#define PAIR(type, value) (unsigned long)(type), (unsigned long)(value)

static unsigned long initial_stack[] = {
	2, (unsigned long)"prog", (unsigned long)"arg", 0,
	0, /* the empty environment */
	PAIR(AT_PAGESZ, 16384),
	PAIR(AT_FLAGS, 1),
	PAIR(AT_RANDOM, random_bytes),
	PAIR(AT_SECURE, 1),
	PAIR(33, 0x3333),
	PAIR(0x80000000u, 0x8000),     /* slot 0 if the type were taken as signed */
	PAIR(0x80000006u, 0x8006),     /* slot 6 likewise */
	PAIR(0xffffffffu, 0xffff),
	PAIR(AT_ENTRY, fake_main),
	PAIR(32, 0x3232),
	PAIR(AT_FLAGS, 2),
	PAIR(AT_NULL, 0x5555),
	PAIR(AT_HWCAP, 0x6666),        /* behind the end: never read */
};

static unsigned long before[33];

static int fake_main(int argc, char **argv, char **envp)
{
	CHECK_INT(argc, 2);
	CHECK(argv == (char **)&initial_stack[1]);
	CHECK_STR(argv[0], "prog");
	CHECK_STR(argv[1], "arg");
	CHECK(envp == (char **)&initial_stack[4]);
	CHECK(environ == envp);

	CHECK_INT(page_size, 16384);
	CHECK_INT(page_shift, 14);
	CHECK_INT(sysconf(_SC_PAGESIZE), 16384);
	CHECK_INT(auxv_values[AT_PAGESZ], 16384);
	CHECK(auxv_values[AT_ENTRY] == (unsigned long)fake_main);
	CHECK_INT(auxv_values[AT_FLAGS], 2);
	/* The guard takes three of the random bytes above a zero low byte. */
	CHECK(auxv_values[AT_RANDOM] == (unsigned long)random_bytes);
	CHECK_INT(__stack_chk_guard, 0x44332200);
	CHECK_INT(getauxval(AT_FLAGS), 2);
	CHECK_INT(getauxval(33), 0x3333);
	CHECK_INT(getauxval(0xffffffffu), 0xffff);
	/* A secure process finds its closed descriptor 0 open on /dev/null. */
	struct stat st;
	CHECK(fstat(0, &st) == 0 && S_ISCHR(st.st_mode));
	CHECK_INT(auxv_values[32], 0x3232);
	CHECK_INT(auxv_values[0], 0);
	/* Slots the vector did not name keep what the real start-up stored. */
	static const int named[] = {AT_PAGESZ, AT_ENTRY, AT_FLAGS, AT_RANDOM, AT_SECURE, 32};
	for (int type = 1; type <= 32; type++) {
		int is_named = 0;
		for (unsigned i = 0; i < sizeof named / sizeof named[0]; i++)
			is_named |= named[i] == type;
		if (!is_named)
			CHECK_INT(auxv_values[type], before[type]);
	}
	return check_done();
}

int main(void)
{
	for (int i = 0; i < 33; i++)
		before[i] = auxv_values[i];
	close(0);
	library_init(initial_stack);
	return 1;
}
