/* layout.internal.c: where blocks land in a fresh mapping, how free blocks merge, and which
   whole pages a release gives back, read from the block headers and the allocator's own walk. */
#include <stdint.h>
#include <stdlib.h>
#include <unistd.h>
#include "check.h"
#include "blocks.h"

int malloc_check_lists(void);

enum { PAGE = 4096 };

static void first_block(void)
{
	use_up_free_blocks();
	char *p = malloc(1);
	uintptr_t m = (uintptr_t)p - 16;
	CHECK(p && m % PAGE == 0);
	CHECK_INT(block_of(p)->kind, MB_USED);
	CHECK_INT(block_of(p)->span, 32);
	struct mem_block *rest = block_at(m + 32);
	CHECK(block_of(p)->addr_next == rest);
	CHECK_INT(rest->kind, MB_FREE);
	CHECK_INT(rest->span, 65504);
	CHECK(list_head()->free_next == rest);
	CHECK_INT(malloc_check_lists(), 0);

	/* Requests are carved one after another from the low end of the free block. */
	static const struct { size_t n, span; } sizes[] = {
		{ 16, 32 }, { 17, 48 }, { 32, 48 }, { 33, 64 }, { 4000, 4016 },
	};
	enum { COUNT = sizeof sizes / sizeof sizes[0] };
	char *q[COUNT];
	struct mem_block *b[COUNT];
	uintptr_t at = m + 32;
	for (int i = 0; i < COUNT; i++) {
		q[i] = malloc(sizes[i].n);
		b[i] = block_of(q[i]);
		CHECK((uintptr_t)b[i] == at);
		CHECK_INT(b[i]->span, sizes[i].span);
		at += sizes[i].span;
	}
	size_t left = m + 65536 - at;
	CHECK_INT(block_at(at)->span, left);

	/* A split needs a remainder of at least 32 bytes; a smaller one stays in the block. */
	char *t = malloc(left - 64);
	char *u = malloc(16);
	CHECK_INT(block_of(t)->span, left - 48);
	CHECK(block_of(u) == block_at(at + left - 48));
	CHECK_INT(block_of(u)->span, 48);
	CHECK(list_head()->free_next == list_head());
	free(t);
	free(u);
	CHECK_INT(block_at(at)->span, left);

	/* Freed neighbours merge in whichever order they are released. */
	free(q[1]);
	free(q[3]);
	CHECK_INT(malloc_check_lists(), 0);
	CHECK_INT(b[1]->span, 48);
	CHECK_INT(b[3]->kind, MB_FREE);
	free(q[2]);
	CHECK_INT(b[1]->span, 48 + 48 + 64);
	free(q[4]);
	CHECK_INT(b[1]->kind, MB_FREE);
	CHECK_INT(b[1]->span, m + 65536 - (uintptr_t)b[1]);
	CHECK_INT(malloc_check_lists(), 0);

	/* With the last used block gone the whole mapping is free and goes back. */
	free(q[0]);
	CHECK(on_address_list(m));
	free(p);
	CHECK(!on_address_list(m));
	CHECK_INT(malloc_check_lists(), 0);
}

/* Released blocks go to the front of the free list; the remainder of a split takes the place
   of the block it was cut from. */
static void free_list_order(void)
{
	use_up_free_blocks();
	char *a = malloc(200);
	char *keep1 = hidden(malloc(16));
	char *b = malloc(50);
	char *keep2 = malloc(16);
	struct mem_block *head = list_head(), *end = block_of(keep2)->addr_next;
	CHECK(head->free_next == end);
	struct mem_block *ba = block_of(a), *bb = block_of(b);
	free(a);
	free(b);
	CHECK(head->free_next == bb && bb->free_next == ba && ba->free_next == end);

	/* b is too small for 100 bytes, so the block comes from a. */
	char *x = malloc(100);
	CHECK(x == a);
	struct mem_block *cut = block_at((uintptr_t)ba + 128);
	CHECK_INT(cut->kind, MB_FREE);
	CHECK_INT(cut->span, 224 - 128);
	CHECK(head->free_next == bb && bb->free_next == cut && cut->free_next == end);
	CHECK(end->free_next == head && head->free_prev == end);
	CHECK_INT(malloc_check_lists(), 0);
	free(x);
	free(keep1);
	free(keep2);
	CHECK_INT(malloc_check_lists(), 0);
}

/* A free region that starts 16 bytes before a page boundary keeps those 16 bytes and the
   following page; one that ends 16 bytes after a boundary keeps the page before it. */
static void page_remainders(void)
{
	use_up_free_blocks();
	char *p = malloc(65552 - 16);
	uintptr_t m = (uintptr_t)p - 16;
	CHECK(m % PAGE == 0);
	CHECK_INT(block_at(m + 65552)->kind, MB_FREE);
	CHECK_INT(block_at(m + 65552)->span, 131072 - 65552);
	char *c = malloc(131072 - 65552 - 16);
	CHECK((uintptr_t)c == m + 65552 + 16);

	/* 65552 bytes ending 16 past a boundary hold too few whole pages once 4112 stay. */
	free(p);
	CHECK_INT(block_at(m)->kind, MB_FREE);
	CHECK_INT(block_at(m)->span, 65552);
	CHECK_INT(malloc_check_lists(), 0);

	char *a = malloc(4080 - 16);
	CHECK((uintptr_t)a == m + 16);
	free(c);
	struct mem_block *low = block_at(m + 4080);
	CHECK_INT(low->kind, MB_FREE);
	CHECK_INT(low->span, 16 + PAGE);
	CHECK(block_of(a)->addr_next == low);
	CHECK(!on_address_list(m + 65552));
	CHECK_INT(malloc_check_lists(), 0);
	free(a);
	CHECK_INT(block_at(m)->span, 8192);
	CHECK_INT(malloc_check_lists(), 0);

	/* Exactly 64 KiB of pages plus an upper remainder of 16 + PAGE bytes. */
	use_up_free_blocks();
	p = malloc(65536 + PAGE + 16 - 16);
	m = (uintptr_t)p - 16;
	char *e = malloc(131072 - (65536 + PAGE + 16) - 16);
	CHECK((uintptr_t)e == m + 65536 + PAGE + 16 + 16);
	free(p);
	CHECK(!on_address_list(m));
	struct mem_block *high = block_at(m + 65536);
	CHECK_INT(high->kind, MB_FREE);
	CHECK_INT(high->span, PAGE + 16);
	CHECK(high->addr_next == block_of(e));
	CHECK(block_of(e)->addr_prev == high);
	CHECK_INT(malloc_check_lists(), 0);
}

int main(void)
{
	/* The block offsets below are worked out for 4 KiB pages. */
	CHECK_INT(sysconf(_SC_PAGESIZE), PAGE);
	CHECK_INT(malloc_check_lists(), 0);
	first_block();
	free_list_order();
	page_remainders();
	return check_done();
}
