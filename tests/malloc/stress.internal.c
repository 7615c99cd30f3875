/* stress.internal.c: many blocks of mixed sizes allocated (half of them zero-filled), filled,
   resized and released in a fixed pseudo-random order, checking every pattern, every zero
   fill and the allocator's lists on the way. */
#include <stdint.h>
#include <stdlib.h>
#include "check.h"
#include "blocks.h"

/* Nonzero means the allocator found its lists inconsistent; the main loop stops at the first such
   result, and the final checks expect 0. */
int malloc_check_lists(void);

enum { SLOTS = 200, ROUNDS = 40000 };

/* A slot is empty while p is null; n is the length last requested for the block, and seed chooses
   the pattern it holds now. */
static struct {
	unsigned char *p;
	size_t n;
	unsigned seed;
} slots[SLOTS];

/* A fixed nonzero seed makes every run take the same order of operations; the xorshift steps never
   turn a nonzero state into zero. */
static uint32_t random_state = 0x2545f491;

static uint32_t next_random(void)
{
	uint32_t x = random_state;
	x ^= x << 13;
	x ^= x >> 17;
	x ^= x << 5;
	return random_state = x;
}

/* Mostly small, some a few pages, a few beyond one 64 KiB mapping. */
static size_t random_size(void)
{
	/* Out of 100, 70 draws give 1 to 256 bytes, 26 give 1 to 12000, and 4 give 60000 to 209999. */
	uint32_t kind = next_random() % 100;
	if (kind < 70)
		return 1 + next_random() % 256;
	if (kind < 96)
		return 1 + next_random() % 12000;
	return 60000 + next_random() % 150000;
}

static unsigned char pattern(unsigned seed, size_t i)
{
	/* The i >> 9 term keeps data that has moved by a multiple of 256 bytes from still matching the
	   i * 29 part, which repeats every 256 bytes. */
	return (unsigned char)(seed + i * 29 + (i >> 9));
}

static void fill(unsigned char *p, size_t n, unsigned seed)
{
	for (size_t i = 0; i < n; i++)
		p[i] = pattern(seed, i);
}

static int intact(const unsigned char *p, size_t n, unsigned seed)
{
	for (size_t i = 0; i < n; i++)
		if (p[i] != pattern(seed, i))
			return 0;
	return 1;
}

/* Every free region left after a release is too small to hold 64 KiB of whole pages beside
   the remainders that stay. */
static int free_regions_trimmed(void)
{
	struct mem_block *head = list_head();
	for (struct mem_block *b = head->free_next; b != head; b = b->free_next) {
		/* low is the distance from b up to the next page boundary, high the distance from the last
		   boundary to the region's end. For b at 0x10010 with span 0x20000, low is 4080 and high
		   is 16, so high becomes 4112. The span then exceeds 4080 + 65536 + 4112 = 73728, and the
		   function reports untrimmed memory. */
		uintptr_t low = -(uintptr_t)b & 4095, high = ((uintptr_t)b + b->span) & 4095;
		/* A remainder under 32 bytes is too small to stay beside the pages, so the boundary is
		   counted one page further out. */
		if (low && low < 32)
			low += 4096;
		if (high && high < 32)
			high += 4096;
		if (b->span >= low + 65536 + high)
			return 0;
	}
	return 1;
}

int main(void)
{
	int failed_allocations = 0, misaligned = 0, damaged = 0, broken = 0, unzeroed = 0, zeroed = 0;
	list_head();

	for (int round = 1; round <= ROUNDS && !broken; round++) {
		unsigned i = next_random() % SLOTS;
		unsigned op = next_random() % 8;
		/* An empty slot is always filled, whatever op was drawn. */
		if (!slots[i].p) {
			size_t n = random_size();
			int zero = next_random() & 1;
			slots[i].p = zero ? calloc(n, 1) : malloc(n);
			slots[i].n = n;
			slots[i].seed = next_random();
			if (!slots[i].p) {
				failed_allocations++;
				continue;
			}
			/* Each byte is checked before fill overwrites the block. */
			for (size_t k = 0; zero && k < n; k++)
				unzeroed += slots[i].p[k] != 0;
			zeroed += zero;
			misaligned += (uintptr_t)slots[i].p % 16 != 0;
			fill(slots[i].p, n, slots[i].seed);
		} else if (op < 3) {
			damaged += !intact(slots[i].p, slots[i].n, slots[i].seed);
			free(slots[i].p);
			slots[i].p = NULL;
		} else if (op < 7) {
			/* Ops 0 to 2 free, 3 to 6 resize and 7 frees through realloc. Op 6 shrinks to just
			   over half the old length, and the others draw a fresh size. */
			size_t n = op == 6 ? slots[i].n / 2 + 1 : random_size();
			unsigned char *q = realloc(slots[i].p, n);
			if (!q) {
				failed_allocations++;
				continue;
			}
			/* Only the shorter of the old and new lengths still carries the old pattern. */
			size_t kept = n < slots[i].n ? n : slots[i].n;
			damaged += !intact(q, kept, slots[i].seed);
			misaligned += (uintptr_t)q % 16 != 0;
			slots[i].p = q;
			slots[i].n = n;
			slots[i].seed = next_random();
			fill(q, n, slots[i].seed);
		} else {
			/* realloc to 0 releases the block and returns NULL, so the slot is emptied without a
			   free. */
			CHECK(realloc(slots[i].p, 0) == NULL);
			slots[i].p = NULL;
		}

		if (round % 100 == 0)
			broken = malloc_check_lists();
		/* The sweep of every live block catches writes that strayed past one block into another. */
		if (round % 5000 == 0)
			for (unsigned j = 0; j < SLOTS; j++)
				if (slots[j].p)
					damaged += !intact(slots[j].p, slots[j].n, slots[j].seed);
	}
	CHECK_INT(broken, 0);
	CHECK_INT(failed_allocations, 0);
	CHECK_INT(misaligned, 0);
	CHECK_INT(damaged, 0);
	CHECK_INT(unzeroed, 0);
	/* This shows that the calloc path ran often enough to count. */
	CHECK(zeroed > 1000);

	for (unsigned j = 0; j < SLOTS; j++) {
		if (slots[j].p)
			CHECK(intact(slots[j].p, slots[j].n, slots[j].seed));
		free(slots[j].p);
	}
	CHECK_INT(malloc_check_lists(), 0);
	CHECK(free_regions_trimmed());
	return check_done();
}
