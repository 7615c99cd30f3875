// rand48.cpp: the 48-bit linear congruential generator and its process-wide state.
#include <stdlib.h>
#include <stdint.h>

namespace {

unsigned short rand48_state[3];
unsigned short seed48_previous[3];

// One step, X = (0x5DEECE66D * X + 11) mod 2^48, returning bits 16 to 47 of the new X. Only
// the low 32 bits of the multiplier meet X's low word in a full product; the terms that land
// at bit 32 and above need just their low 16 bits.
uint32_t step(unsigned short x[3])
{
	uint32_t low = x[0] | static_cast<uint32_t>(x[1]) << 16;
	uint64_t product = static_cast<uint64_t>(low) * 0xDEECE66Du + 11;
	uint32_t high = static_cast<uint32_t>(product >> 32) + low * 5u + x[2] * 0xDEECE66Du;
	uint32_t new_low = static_cast<uint32_t>(product);
	x[0] = static_cast<unsigned short>(new_low);
	x[1] = static_cast<unsigned short>(new_low >> 16);
	x[2] = static_cast<unsigned short>(high);
	return new_low >> 16 | (high & 0xFFFF) << 16;
}

} // namespace

extern "C" {

long jrand48(unsigned short state[3])
{
	return static_cast<int32_t>(step(state));
}

long nrand48(unsigned short state[3])
{
	return static_cast<long>(step(state) >> 1);
}

long mrand48(void)
{
	return jrand48(rand48_state);
}

long lrand48(void)
{
	return nrand48(rand48_state);
}

void srand48(long seed)
{
	rand48_state[0] = 0x330E;
	rand48_state[1] = static_cast<unsigned short>(seed);
	rand48_state[2] = static_cast<unsigned short>(static_cast<unsigned long>(seed) >> 16);
}

unsigned short *seed48(unsigned short seed[3])
{
	for (int i = 0; i < 3; i++) {
		seed48_previous[i] = rand48_state[i];
		rand48_state[i] = seed[i];
	}
	return seed48_previous;
}

}
