// rand.cpp: the small pseudo-random generators of C and POSIX.
#include <stdlib.h>

namespace {

// One 64-bit linear congruential generator behind both rand and random; its high bits are
// the good ones, so those are handed out. Seeding with s starts where srand(s) would.
unsigned long long rand_state = 1;

int next_rand()
{
	rand_state = rand_state * 6364136223846793005ULL + 1442695040888963407ULL;
	return static_cast<int>(rand_state >> 33);
}

} // namespace

extern "C" {

int rand(void)
{
	return next_rand();
}

void srand(unsigned seed)
{
	rand_state = seed;
}

long random(void)
{
	return next_rand();
}

void srandom(unsigned seed)
{
	rand_state = seed;
}

// Only 32 bits of state: a counter stepped by the golden ratio and a mixing function that
// spreads every bit of it over the result.
int rand_r(unsigned *state)
{
	unsigned x = *state += 0x9e3779b9u;
	x = (x ^ (x >> 16)) * 0x85ebca6bu;
	x = (x ^ (x >> 13)) * 0xc2b2ae35u;
	x ^= x >> 16;
	return static_cast<int>(x & RAND_MAX);
}

}
