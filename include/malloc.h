/* malloc.h: the allocator's functions, and the usable size of a block. */
#ifndef _MALLOC_H
#define _MALLOC_H

#include <bits/size_t.h>

#ifdef __cplusplus
extern "C" {
#endif

void *malloc(size_t size);
void *calloc(size_t count, size_t size);
void *realloc(void *p, size_t size);
void free(void *p);
/* The bytes the block at p really holds, at least what was asked for; 0 for a null pointer. */
size_t malloc_usable_size(void *p);

#ifdef __cplusplus
}
#endif

#endif
