/* malloc: cost of allocation churn, of large blocks that map and unmap, and of growing realloc. */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

/* Number of slots in the churn phase; at most this many of its blocks are allocated at any moment. */
#define LIVE 64
#define ROUNDS 200000
#define LARGE_ROUNDS 1000

/* Every block passes through here, so the compiler cannot drop an allocation it sees unused. */
static void *volatile sink;

static double seconds_since(const struct timespec *start)
{
	struct timespec now;
	clock_gettime(CLOCK_MONOTONIC, &now);
	/* The nanosecond difference may be negative, but adding it to the whole-second difference
	   still gives the right total: 1.9 s to 2.1 s is 1 - 0.8 = 0.2 s. */
	return (double)(now.tv_sec - start->tv_sec) + (now.tv_nsec - start->tv_nsec) / 1e9;
}

static void report(const char *what, long count, double seconds)
{
	printf("%-34s %8ld ns each  %9ld per second\n", what, (long)(seconds * 1e9 / count),
	       seconds > 0 ? (long)(count / seconds) : 0);
}

int main(void)
{
	struct timespec start;
	/* All slots start null, so the first free of each slot is free(NULL), which does nothing. */
	char *live[LIVE] = { 0 };
	unsigned random = 12345;

	clock_gettime(CLOCK_MONOTONIC, &start);
	for (long i = 0; i < ROUNDS; i++) {
		char *p = malloc(100);
		sink = p;
		free(p);
	}
	report("malloc(100) + free", ROUNDS, seconds_since(&start));

	clock_gettime(CLOCK_MONOTONIC, &start);
	for (long i = 0; i < ROUNDS; i++) {
		random = random * 1103515245 + 12345;
		/* The slot comes from bits 16 and up and the size from bits 8 and up, which gives 16 to
		   1039 bytes as the label says. */
		unsigned slot = (random >> 16) % LIVE;
		free(live[slot]);
		live[slot] = malloc(16 + (random >> 8) % 1024);
		sink = live[slot];
	}
	report("churn, 64 live blocks of 16..1039", ROUNDS, seconds_since(&start));
	for (int i = 0; i < LIVE; i++)
		free(live[i]);

	clock_gettime(CLOCK_MONOTONIC, &start);
	for (long i = 0; i < LARGE_ROUNDS; i++) {
		char *p = malloc(200000);
		sink = p;
		free(p);
	}
	report("malloc(200000) + free (kernel)", LARGE_ROUNDS, seconds_since(&start));

	clock_gettime(CLOCK_MONOTONIC, &start);
	long steps = 0;
	for (int i = 0; i < 4; i++) {
		char *p = NULL;
		/* Each pass starts from NULL, where realloc acts as malloc, and makes 1024 steps from 64
		   to 65536 bytes, so steps ends at 4096. */
		for (size_t n = 64; n <= 65536; n += 64, steps++)
			sink = p = realloc(p, n);
		free(p);
	}
	report("realloc growing by 64 to 64 KiB", steps, seconds_since(&start));
	return 0;
}
