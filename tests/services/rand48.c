/* rand48.c: the exact sequences of the 48-bit generator, from its unseeded state on. */
#include <stdlib.h>
#include "check.h"

int main(void)
{
	/* Unseeded, the state 0 becomes 11 and yields 0. */
	CHECK_INT(lrand48(), 0);
	CHECK_INT(lrand48(), 2116118);

	srand48(0);
	CHECK_INT(lrand48(), 366850414);
	CHECK_INT(lrand48(), 1610402240);
	CHECK_INT(lrand48(), 206956554);

	srand48(1);
	CHECK_INT(lrand48(), 89400484);
	srand48(1);
	CHECK_INT(mrand48(), 178800969);
	mrand48();
	CHECK_INT(mrand48(), -709454646);

	/* seed48 hands back what it replaced: srand48(1) gave 0x330E, 1, 0. */
	srand48(1);
	unsigned short fresh[3] = {0x330E, 1, 0};
	unsigned short *previous = seed48(fresh);
	CHECK_INT(previous[0], 0x330E);
	CHECK_INT(previous[1], 1);
	CHECK_INT(previous[2], 0);
	CHECK_INT(lrand48(), 89400484);
	unsigned short zero[3] = {0, 0, 0};
	CHECK(seed48(zero) == previous);
	/* The state after one step from 0x1330E. */
	CHECK_INT(previous[0], 0x5101);
	CHECK_INT(previous[1], 0x4949);
	CHECK_INT(previous[2], 0x0AA8);
	CHECK_INT(lrand48(), 0);

	/* The seed's high half lands in word 2; bits above 31 do not exist in a 32-bit long. */
	srand48(0x12345678);
	previous = seed48(zero);
	CHECK_INT(previous[0], 0x330E);
	CHECK_INT(previous[1], 0x5678);
	CHECK_INT(previous[2], 0x1234);

	/* The caller's state: same steps as the process state, updated in place, and jrand48
	   is nrand48 without the shift. */
	unsigned short a[3] = {0x330E, 1, 0}, b[3] = {0x330E, 1, 0};
	srand48(1);
	for (int i = 0; i < 50; i++) {
		long j = jrand48(a), n = nrand48(b), l = lrand48();
		CHECK_INT(n, (long)((unsigned long)j >> 1));
		CHECK_INT(l, n);
		CHECK(n >= 0);
	}
	CHECK(a[0] == b[0] && a[1] == b[1] && a[2] == b[2]);
	/* A state with bit 47 set after the step gives a negative jrand48. */
	unsigned short x[3] = {0x330E, 1, 0};
	for (int i = 0; i < 3; i++)
		jrand48(x);
	CHECK(x[2] & 0x8000);
	unsigned short y[3] = {0xFFFF, 0xFFFF, 0xFFFF};
	long v = jrand48(y);
	CHECK_INT(v, (long)(int)((unsigned)y[2] << 16 | y[1]));
	return check_done();
}
