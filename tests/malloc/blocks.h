/* blocks.h: the allocator's block header as the malloc tests read it, and a way to use up
   every free block so that the next request must map fresh memory. */
#ifndef EMBER_TESTS_MALLOC_BLOCKS_H
#define EMBER_TESTS_MALLOC_BLOCKS_H

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

enum { MB_USED, MB_FREE, MB_HEAD };

/* The compiler may assume that malloc and free change no memory it can see, so every field
   is read afresh. */
struct mem_block {
	volatile int kind;
	volatile size_t span;
	struct mem_block *volatile addr_next, *volatile addr_prev;
	struct mem_block *volatile free_next, *volatile free_prev; /* free blocks only */
};

/* The pointer with the compiler's knowledge of where it came from removed, so that reading
   a header before a block, or a block the allocator has taken back, is not folded away. */
static void *hidden(void *p)
{
	__asm__("" : "+r"(p));
	return p;
}

static struct mem_block *block_at(uintptr_t a)
{
	return hidden((void *)a);
}

static struct mem_block *block_of(void *p)
{
	return (struct mem_block *)((char *)hidden(p) - 16);
}

/* The list head is the one block of kind MB_HEAD on the circular address list. */
static struct mem_block *list_head(void)
{
	static struct mem_block *head;
	if (!head) {
		struct mem_block *b = block_of(malloc(1));
		while (b->kind != MB_HEAD)
			b = b->addr_next;
		head = b;
	}
	return head;
}

/* Hands out every free block whole (a request of span - 16 bytes takes exactly span); the
   blocks are never given back. */
static void use_up_free_blocks(void)
{
	struct mem_block *head = list_head();
	while (head->free_next != head)
		if (!malloc(head->free_next->span - 16))
			break;
}

static int on_address_list(uintptr_t a)
{
	struct mem_block *head = list_head();
	for (struct mem_block *b = head->addr_next; b != head; b = b->addr_next)
		if ((uintptr_t)b == a)
			return 1;
	return 0;
}

#endif
