/* snprintf: integers with widths, precisions and flags formatted into a small buffer.
 * Only conversions on which the libraries agree: no sign flags with unsigned conversions,
 * no '#' with a zero value, no '0' flag together with a precision. */
#include <stdio.h>

#define ROUNDS 20000

int main(void)
{
	char buf[160];
	unsigned seed = 7, sum = 0;
	for (int i = 0; i < ROUNDS; i++) {
		seed = seed * 1103515245u + 12345u;
		int v = (int)seed >> (i & 15);
		unsigned u = seed >> (i & 7);
		long long w = (long long)v * 1000003;
		int n = snprintf(buf, sizeof buf, "%d|%8d|%-6d|%05d|%+d|% d|%u|%x|%08X|%#x|%#o|%.4d|%lld|%lu",
		                 v, v % 100000, v % 1000, v % 10000, v, v, u, u, u, u | 1, u | 1, v % 100,
		                 w, (unsigned long)u);
		sum = sum * 31 + (unsigned)n;
		for (int k = 0; k < n; k++)
			sum = sum * 33 + (unsigned char)buf[k];
	}
	printf("checksum %u\n", sum);
	return 0;
}
