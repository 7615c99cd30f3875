/* rand.c: rand_r is a function of its state word alone and stays in range; rand and random
   repeat their sequence after the same seed, and start as after a seed of 1. */
#include <stdlib.h>
#include "check.h"

int main(void)
{
	/* Two states from one seed walk the same sequence; every value is in 0..RAND_MAX. */
	unsigned a = 12345, b = 12345, c = 12346;
	int same_as_c = 0, low = 0, seen_high = 0;
	for (int i = 0; i < 1000; i++) {
		int x = rand_r(&a), y = rand_r(&b), z = rand_r(&c);
		CHECK(x == y);
		CHECK(x >= 0 && x <= RAND_MAX);
		same_as_c += x == z;
		low += x < RAND_MAX / 2;
		seen_high |= x > RAND_MAX - RAND_MAX / 8;
	}
	CHECK(a == b);
	/* A neighbouring seed gives another sequence, and the values are spread over the range. */
	CHECK(same_as_c < 5);
	CHECK(low > 400 && low < 600);
	CHECK(seen_high);

	/* rand before any srand is rand after srand(1). */
	int first[8];
	for (int i = 0; i < 8; i++) {
		first[i] = rand();
		CHECK(first[i] >= 0 && first[i] <= RAND_MAX);
	}
	srand(1);
	for (int i = 0; i < 8; i++)
		CHECK_INT(rand(), first[i]);
	srand(77);
	int seeded = rand();
	srand(78);
	CHECK(rand() != seeded);
	srand(77);
	CHECK_INT(rand(), seeded);

	srandom(5);
	long r1 = random(), r2 = random();
	CHECK(r1 >= 0 && r1 <= RAND_MAX && r2 >= 0 && r2 <= RAND_MAX);
	CHECK(r1 != r2);
	srandom(5);
	CHECK_INT(random(), r1);
	CHECK_INT(random(), r2);
	return check_done();
}
