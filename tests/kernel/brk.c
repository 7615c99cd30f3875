/* brk.c: the program break: sbrk hands out 32-byte aligned areas and moves the break to
   their end; a refused brk leaves errno alone. */
#include <errno.h>
#include <stdint.h>
#include <unistd.h>
#include "check.h"

int main(void)
{
	char *first = sbrk(0);
	CHECK(first != (char *)-1);
	CHECK_INT((uintptr_t)first % 32, 0);
	CHECK(sbrk(0) == first);

	char *a = sbrk(100);
	CHECK(a == first);
	char *b = sbrk(100);
	CHECK(b == first + 128);
	CHECK(sbrk(0) == first + 256);
	/* The areas are real memory. */
	for (int i = 0; i < 100; i++)
		a[i] = (char)i, b[i] = (char)~i;
	CHECK(a[99] == 99 && b[0] == (char)~0);

	CHECK_INT(brk(first + 8192), 0);
	CHECK(sbrk(0) == first + 8192);
	first[8191] = 1;

	/* A negative increment returns the old break and moves the break down. */
	char *top = sbrk(-4096);
	CHECK(top == first + 8192);
	CHECK(sbrk(0) == first + 4096);

	/* Refused: the kernel keeps the old break and errno keeps its value. */
	errno = 1234;
	CHECK_INT(brk((void *)4096), -1);
	CHECK_INT(errno, 1234);
	CHECK(sbrk(0) == first + 4096);

	/* A break that would run into the mappings above is refused with ENOMEM, and the
	   recorded break stays where it was. */
	errno = 0;
	CHECK(sbrk(INTPTR_MAX) == (void *)-1);
	CHECK_INT(errno, ENOMEM);
	CHECK(sbrk(0) == first + 4096);
	return check_done();
}
