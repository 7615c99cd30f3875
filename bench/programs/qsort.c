/* qsort: 200 000 pseudo-random ints sorted with qsort. */
#include <stdio.h>
#include <stdlib.h>

#define COUNT 200000

static int values[COUNT];

static int compare(const void *a, const void *b)
{
	int x = *(const int *)a, y = *(const int *)b;
	return (x > y) - (x < y);
}

int main(void)
{
	unsigned seed = 99;
	for (int i = 0; i < COUNT; i++) {
		seed = seed * 1103515245u + 12345u;
		/* The shift leaves at most 31 bits, so the int is never negative and the values fall in 0
		   to 999999. */
		values[i] = (int)(seed >> 1) % 1000000;
	}
	qsort(values, COUNT, sizeof values[0], compare);
	unsigned sum = 0;
	for (int i = 0; i < COUNT; i++) {
		/* Any descending pair fails the run instead of printing a checksum. */
		if (i && values[i - 1] > values[i])
			return 1;
		sum = sum * 31 + (unsigned)values[i];
	}
	printf("checksum %u\n", sum);
	return 0;
}
