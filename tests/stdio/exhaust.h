/* exhaust.h: takes every block the allocator can give, for tests of what happens without
   memory, and gives them all back. */
#ifndef EMBER_TESTS_EXHAUST_H
#define EMBER_TESTS_EXHAUST_H

#include <stdlib.h>

/* Blocks of falling size until none is left; each block links to the one before. */
static void *exhaust(void)
{
	void *held = NULL;
	for (size_t size = (size_t)1 << 30; size >= sizeof(void *); size /= 2) {
		void *p;
		while ((p = malloc(size)) != NULL) {
			*(void **)p = held;
			held = p;
		}
	}
	return held;
}

static void release(void *held)
{
	while (held) {
		void *next = *(void **)held;
		free(held);
		held = next;
	}
}

#endif
