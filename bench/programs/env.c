/* env: setenv and getenv churn over a few hundred names. */
#include <stdio.h>
#include <stdlib.h>

#define NAMES 300
#define ROUNDS 6000

int main(void)
{
	char name[16], value[24];
	unsigned seed = 11, sum = 0;
	for (int i = 0; i < ROUNDS; i++) {
		seed = seed * 1103515245u + 12345u;
		int k = (int)((seed >> 8) % NAMES);
		snprintf(name, sizeof name, "BENCH_%d", k);
		/* Bit 16 of the state picks setenv or getenv, and the bits from 8 up pick one of 300
		   names, so a read may find a name not yet set, for which getenv returns null. */
		if (seed & 0x10000) {
			snprintf(value, sizeof value, "v%u", seed >> 20);
			if (setenv(name, value, 1) != 0)
				return 1;
		} else {
			const char *v = getenv(name);
			if (v)
				for (; *v; v++)
					sum = sum * 33 + (unsigned char)*v;
			else
				sum = sum * 7 + 1;
		}
	}
	printf("checksum %u\n", sum);
	return 0;
}
