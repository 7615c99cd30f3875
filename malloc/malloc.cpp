// malloc.cpp: the allocator: every block on one address-ordered list, free blocks also newest first.
#include <stdlib.h>
#include <malloc.h>
#include <errno.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <sys/mman.h>
#include "internal/platform.h"
#include "startup/process.h"

namespace {

enum : int { MB_USED = 0, MB_FREE = 1, MB_HEAD = 2 };

// Used blocks own only the first four words; free_next and free_prev occupy the first 8 bytes
// of the caller's area while the block is free.
struct mem_block {
	int kind;
	size_t span;
	mem_block *addr_next;
	mem_block *addr_prev;
	mem_block *free_next;
	mem_block *free_prev;
};

constexpr size_t header_size = 16;
constexpr size_t min_span = 32;
constexpr size_t mapping_unit = 65536;
constexpr size_t too_large = 0x80000000u;

static_assert(offsetof(mem_block, free_next) == header_size, "free links follow the header");

// The part of the newest mapping that has never been handed out. The kernel zeroed it, and
// since then the allocator has written there only the record of the free block that starts
// at fresh_from: its six words. So a block carved at fresh_from that ends by fresh_end is
// zero except for its free links, and a zero-filled allocation need not write the rest.
// Blocks never start inside (fresh_from, fresh_end): carving moves fresh_from past what it
// hands out, and unmapping anything in the range empties it.
uintptr_t fresh_from, fresh_end;

// Both lists are empty when the sentinel points to itself, so the allocator needs no set-up.
constinit mem_block block_list_head = {
	MB_HEAD, 0, &block_list_head, &block_list_head, &block_list_head, &block_list_head,
};

uintptr_t address(const mem_block *b)
{
	return reinterpret_cast<uintptr_t>(b);
}

mem_block *block_at(uintptr_t a)
{
	return reinterpret_cast<mem_block *>(a);
}

mem_block *block_of(void *p)
{
	return block_at(reinterpret_cast<uintptr_t>(p) - header_size);
}

// List neighbours from different mappings need not be neighbours in memory.
bool touches(const mem_block *low, const mem_block *high)
{
	return address(low) + low->span == address(high);
}

size_t block_size(size_t n)
{
	return (n + header_size + 15) & ~size_t(15);
}

void link_addr_after(mem_block *b, mem_block *prev)
{
	b->addr_prev = prev;
	b->addr_next = prev->addr_next;
	prev->addr_next->addr_prev = b;
	prev->addr_next = b;
}

void unlink_addr(mem_block *b)
{
	b->addr_prev->addr_next = b->addr_next;
	b->addr_next->addr_prev = b->addr_prev;
}

void link_free_after(mem_block *b, mem_block *prev)
{
	b->free_prev = prev;
	b->free_next = prev->free_next;
	prev->free_next->free_prev = b;
	prev->free_next = b;
}

void unlink_free(mem_block *b)
{
	b->free_prev->free_next = b->free_next;
	b->free_next->free_prev = b->free_prev;
}

// Spares of less than the smallest block stay inside the block handed out. Returns whether
// the block comes from the fresh part of the newest mapping.
bool carve_block(mem_block *b, size_t r)
{
	if (b->span >= r + min_span) {
		mem_block *rest = block_at(address(b) + r);
		rest->kind = MB_FREE;
		rest->span = b->span - r;
		link_addr_after(rest, b);
		link_free_after(rest, b);
		b->span = r;
	}
	unlink_free(b);
	b->kind = MB_USED;
	uintptr_t end = address(b) + b->span;
	bool fresh = address(b) == fresh_from && end <= fresh_end;
	if (end > fresh_from && address(b) < fresh_end)
		fresh_from = end < fresh_end ? end : fresh_end;
	return fresh;
}

mem_block *coalesce_block(mem_block *b)
{
	mem_block *prev = b->addr_prev, *next = b->addr_next;
	if (prev->kind == MB_FREE && touches(prev, b)) {
		prev->span += b->span;
		unlink_addr(b);
		b = prev;
	} else {
		b->kind = MB_FREE;
		link_free_after(b, &block_list_head);
	}
	if (next->kind == MB_FREE && touches(b, next)) {
		b->span += next->span;
		unlink_free(next);
		unlink_addr(next);
	}
	return b;
}

// A new mapping for a request of r bytes, linked in as a free block (and merged with a free
// neighbour it touches); it becomes the fresh part.
mem_block *map_block(size_t r)
{
	size_t length = (r + mapping_unit - 1) & ~(mapping_unit - 1);
	void *m = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, 0, 0);
	if (m == MAP_FAILED) {
		errno = ENOMEM;
		return nullptr;
	}
	mem_block *b = static_cast<mem_block *>(m);
	fresh_from = address(b);
	fresh_end = address(b) + length;
	b->kind = MB_FREE;
	b->span = length;
	mem_block *at = block_list_head.addr_prev;
	while (at != &block_list_head && address(at) >= address(b))
		at = at->addr_prev;
	link_addr_after(b, at);
	return coalesce_block(b);
}

// malloc, and with zero set also zero-filled: only what the kernel has not zeroed is written.
void *allocate(size_t n, bool zero)
{
	if (n == 0)
		return nullptr;
	if (n >= too_large) {
		errno = ENOMEM;
		return nullptr;
	}
	size_t r = block_size(n);
	mem_block *b = block_list_head.free_next;
	while (b != &block_list_head && b->span < r)
		b = b->free_next;
	if (b == &block_list_head) {
		b = map_block(r);
		if (!b)
			return nullptr;
	}
	bool fresh = carve_block(b, r);
	void *p = reinterpret_cast<char *>(b) + header_size;
	if (zero && fresh && n >= 8)
		b->free_next = b->free_prev = nullptr;
	else if (zero)
		memset(p, 0, n);
	return p;
}

}

extern "C" {

void *malloc(size_t n)
{
	return allocate(n, false);
}


void free(void *p)
{
	if (!p)
		return;
	mem_block *b = coalesce_block(block_of(p));

	// Whole pages go back only in runs of 64 KiB, and what stays on either side must be
	// empty or big enough to be a block.
	size_t g = page_size;
	size_t low = -address(b) & (g - 1);
	size_t high = (address(b) + b->span) & (g - 1);
	if (low && low < min_span)
		low += g;
	if (high && high < min_span)
		high += g;
	if (b->span < low + mapping_unit + high)
		return;
	size_t pages = b->span - low - high;

	if (high) {
		mem_block *t = block_at(address(b) + low + pages);
		t->kind = MB_FREE;
		t->span = high;
		link_addr_after(t, b);
		link_free_after(t, b->free_prev);
	}
	if (low) {
		b->span = low;
	} else {
		unlink_addr(b);
		unlink_free(b);
	}
	uintptr_t gone = address(b) + low;
	if (gone < fresh_end && gone + pages > fresh_from)
		fresh_from = fresh_end = 0;
	munmap(reinterpret_cast<char *>(b) + low, pages);
}

// A shrink keeps the block unless it would waste more than three quarters of it; growing
// always moves, since a block never grows in place.
void *realloc(void *p, size_t n)
{
	if (!p)
		return malloc(n);
	if (n == 0) {
		free(p);
		return nullptr;
	}
	if (n >= too_large) {
		errno = ENOMEM;
		return nullptr;
	}
	size_t r = block_size(n);
	size_t s = block_of(p)->span;
	if (r <= s && r >= s / 4)
		return p;
	void *q = malloc(r);
	if (!q)
		return nullptr;
	memcpy(q, p, s - header_size < r ? s - header_size : r);
	free(p);
	return q;
}

void *malloc_zeroed(size_t n)
{
	return allocate(n, true);
}

void *calloc(size_t count, size_t size)
{
	unsigned long long total = static_cast<unsigned long long>(count) * size;
	if (total >> 32) {
		errno = ENOMEM;
		return nullptr;
	}
	return malloc_zeroed(static_cast<size_t>(total));
}

// A block handed out keeps every byte of its span after the header, rounding included.
size_t malloc_usable_size(void *p)
{
	return p ? block_of(p)->span - header_size : 0;
}

// For the library's own tests: walks both lists and returns the number of broken invariants.
// Kept in the image although nothing in it calls this.
[[gnu::used, gnu::retain]] int malloc_check_lists(void)
{
	mem_block *head = &block_list_head;
	int problems = (head->kind != MB_HEAD) + (head->span != 0);
	size_t free_blocks = 0;

	mem_block *prev = head;
	for (mem_block *b = head->addr_next; b != head; prev = b, b = b->addr_next) {
		if (b->addr_prev != prev)
			problems++;
		// Out of order or overlapping: the walk might never end, so stop here.
		if (prev != head && address(prev) + prev->span > address(b))
			return problems + 1;
		if ((address(b) & 15) || (b->span & 15) || b->span < min_span)
			problems++;
		if (b->kind == MB_FREE) {
			free_blocks++;
			if (prev->kind == MB_FREE && touches(prev, b))
				problems++;
			if (b->free_next->free_prev != b || b->free_prev->free_next != b)
				problems++;
		} else if (b->kind != MB_USED) {
			problems++;
		}
	}
	if (head->addr_prev != prev)
		problems++;

	size_t listed = 0;
	prev = head;
	for (mem_block *b = head->free_next; b != head; prev = b, b = b->free_next) {
		if (b->kind != MB_FREE || b->free_prev != prev)
			problems++;
		if (++listed > free_blocks)
			return problems + 1;
	}
	if (head->free_prev != prev || listed != free_blocks)
		problems++;
	return problems;
}

}
