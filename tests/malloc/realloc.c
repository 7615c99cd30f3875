/* realloc.c: when realloc keeps a block and when it moves it, what a move preserves, and
   what a refused request leaves behind. */
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include "check.h"
#include "blocks.h"

static void fill(unsigned char *p, size_t n, unsigned seed)
{
	for (size_t i = 0; i < n; i++)
		p[i] = (unsigned char)(seed + i * 7 + (i >> 8));
}

static int intact(const unsigned char *p, size_t n, unsigned seed)
{
	for (size_t i = 0; i < n; i++)
		if (p[i] != (unsigned char)(seed + i * 7 + (i >> 8)))
			return 0;
	return 1;
}

static size_t block_size(size_t n)
{
	return (n + 31) & ~(size_t)15;
}

int main(void)
{
	/* A block of span S is kept for any request whose block size R has S/4 <= R <= S. */
	static const struct { size_t from, to; int moves; } cases[] = {
		{ 17, 1, 0 }, { 17, 16, 0 }, { 17, 32, 0 }, { 32, 17, 0 }, { 32, 33, 1 },
		{ 1, 16, 0 }, { 1, 17, 1 },
		{ 200, 25, 1 }, { 200, 33, 0 }, { 200, 208, 0 }, { 200, 209, 1 },
		{ 4080, 993, 0 }, { 4080, 992, 1 }, { 4080, 1, 1 }, { 4080, 4080, 0 }, { 4080, 4081, 1 },
		{ 100, 200000, 1 }, { 200000, 100, 1 }, { 200000, 199000, 0 },
	};
	for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		size_t from = cases[i].from, to = cases[i].to;
		/* From fresh memory the block has exactly the span of its request. */
		use_up_free_blocks();
		unsigned char *p = malloc(from);
		CHECK_INT(block_of(p)->span, block_size(from));
		fill(p, from, i);
		errno = 0;
		unsigned char *q = realloc(p, to);
		CHECK(q != NULL);
		if (!q)
			continue;
		CHECK_INT(q != p, cases[i].moves);
		CHECK(intact(q, from < to ? from : to, i));
		CHECK_INT(errno, 0);
		if (q != p)
			CHECK(block_of(q)->span >= block_size(to) + 16);
		fill(q, to, i);
		free(q);
	}

	unsigned char *p = realloc(NULL, 40);
	CHECK(p != NULL);
	CHECK_INT(block_of(p)->span, block_size(40));
	CHECK_INT(block_of(p)->kind, MB_USED);

	/* Refused requests leave the block valid, unchanged and owned by the caller. */
	fill(p, 40, 99);
	static const size_t refused[] = { 0x80000000u, 0xfffffff0u, SIZE_MAX };
	for (unsigned i = 0; i < sizeof refused / sizeof refused[0]; i++) {
		errno = 0;
		CHECK(realloc(hidden(p), refused[i]) == NULL);
		CHECK_INT(errno, ENOMEM);
		CHECK_INT(block_of(p)->kind, MB_USED);
		CHECK(intact(p, 40, 99));
	}

	errno = 55;
	CHECK(realloc(p, 0) == NULL);
	CHECK_INT(errno, 55);
	return check_done();
}
