/* mapping.c: the kernel calls behind allocation. Each step is followed by a failing write of
   a marker length (1001, 1002 ...) so that mapping.sh can cut the trace into steps. Blocks pass
   through hidden() so that the compiler cannot drop an allocation whose block goes unused. */
#include <stdint.h>
#include <stdlib.h>
#include <unistd.h>
#include "check.h"
#include "blocks.h"

static void mark(int n)
{
	write(-1, "", (size_t)n);
}

int main(void)
{
	use_up_free_blocks();
	mark(1001);
	char *whole = hidden(malloc(65520));
	mark(1002);
	char *split = hidden(malloc(65521));
	mark(1003);
	CHECK(whole && (uintptr_t)block_of(whole) % 4096 == 0);
	CHECK_INT(block_of(whole)->span, 65536);
	CHECK(split && (uintptr_t)block_of(split) % 4096 == 0);
	CHECK_INT(block_of(split)->span, 65552);
	CHECK_INT(block_at((uintptr_t)split + 65536)->kind, MB_FREE);
	CHECK_INT(block_at((uintptr_t)split + 65536)->span, 131072 - 65552);

	/* Released in this order the two mappings cannot merge even where they touch. */
	free(split);
	mark(1004);
	free(whole);
	mark(1005);

	/* Small requests and releases inside mapped memory make no kernel calls. */
	char *first = hidden(malloc(100));
	mark(1006);
	enum { COUNT = 100 };
	char *small[COUNT];
	for (int i = 0; i < COUNT; i++) {
		small[i] = hidden(malloc(1 + (size_t)(i * 37 % 500)));
		CHECK(small[i] != NULL);
	}
	for (int i = 0; i < COUNT; i++)
		free(small[i * 7 % COUNT]);
	mark(1007);
	free(first);
	mark(1008);
	return check_done();
}
