/* malloc: malloc, calloc, realloc and free churn over mixed sizes with a set of live blocks. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define LIVE 128
#define ROUNDS 60000

static unsigned seed = 1;

static unsigned next(void)
{
	seed = seed * 1103515245u + 12345u;
	return seed >> 8;
}

/* Mostly small blocks, some of a few KiB, now and then one of tens of KiB. */
static size_t pick_size(void)
{
	unsigned r = next();
	switch (r & 15) {
	case 0:
		return 4096 + r % 60000;
	case 1: case 2: case 3:
		return 256 + r % 4096;
	default:
		return 1 + r % 200;
	}
}

int main(void)
{
	unsigned char *live[LIVE] = { 0 };
	size_t size[LIVE] = { 0 };
	unsigned long sum = 0;

	for (long i = 0; i < ROUNDS; i++) {
		unsigned r = next();
		unsigned slot = r % LIVE;
		unsigned char *p = live[slot];
		if (p)
			sum += p[0] + p[size[slot] - 1] * 3u;
		switch ((r >> 12) & 3) {
		case 0: /* replace with a zeroed block and check it is zero */
			free(p);
			size[slot] = pick_size();
			p = calloc(size[slot], 1);
			for (size_t k = 0; k < size[slot]; k += 61)
				sum += p[k] + 1;
			break;
		case 1: /* grow or shrink, keeping the contents */
			size[slot] = pick_size();
			p = realloc(p, size[slot]);
			break;
		case 2:
			free(p);
			size[slot] = pick_size();
			p = malloc(size[slot]);
			break;
		default:
			if (!p) {
				size[slot] = pick_size();
				p = malloc(size[slot]);
			}
			break;
		}
		if (!p)
			return 1;
		p[0] = (unsigned char)i;
		p[size[slot] - 1] = (unsigned char)(i >> 3);
		live[slot] = p;
	}
	for (int i = 0; i < LIVE; i++)
		free(live[i]);
	printf("checksum %lu\n", sum);
	return 0;
}
