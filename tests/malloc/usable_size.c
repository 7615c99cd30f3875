/* usable_size.c: malloc_usable_size reports at least what was asked for, and all of it can be
   written without harming a neighbour; realloc within it keeps the block. */
#include <malloc.h>
#include <stdlib.h>
#include <string.h>
#include "check.h"

int main(void)
{
	static const size_t sizes[] = { 1, 7, 16, 17, 100, 4095, 70000 };
	enum { n = sizeof sizes / sizeof sizes[0] };
	unsigned char *blocks[n];
	size_t usable[n];
	CHECK_INT(malloc_usable_size(0), 0);
	for (int i = 0; i < n; i++) {
		blocks[i] = malloc(sizes[i]);
		usable[i] = malloc_usable_size(blocks[i]);
		CHECK(usable[i] >= sizes[i] && usable[i] < sizes[i] + 64);
		memset(blocks[i], 0x40 + i, usable[i]);
	}
	for (int i = 0; i < n; i++) {
		size_t j = 0;
		while (j < usable[i] && blocks[i][j] == 0x40 + i)
			j++;
		CHECK_INT(j, usable[i]);
	}
	void *p = realloc(blocks[2], usable[2]);
	CHECK(p == blocks[2]);
	for (int i = 0; i < n; i++)
		free(blocks[i]);
	return check_done();
}
