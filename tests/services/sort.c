/* sort.c: qsort (widths, orders, inconsistent comparisons, no memory) and bsearch's halving. */
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "check.h"

static int calls;

static int compare_int(const void *a, const void *b)
{
	int x = *(const int *)a, y = *(const int *)b;
	calls++;
	return x < y ? -1 : x > y;
}

static void empty_and_single(void)
{
	int one = 5;
	calls = 0;
	qsort(NULL, 0, sizeof(int), compare_int);
	qsort(&one, 1, sizeof(int), compare_int);
	CHECK_INT(calls, 0);
	CHECK_INT(one, 5);
}

/* Elements of odd sizes: a key byte in the middle and a check byte derived from it and the
   element's identity, so a torn or duplicated element shows. */
static unsigned char middle_key(const unsigned char *e, size_t size)
{
	return e[size / 2];
}

static size_t odd_size;
static int compare_odd(const void *a, const void *b)
{
	unsigned char x = middle_key(a, odd_size), y = middle_key(b, odd_size);
	return x < y ? -1 : x > y;
}

static void odd_sizes(void)
{
	static const size_t sizes[] = {3, 5, 17};
	static unsigned char data[257 * 17];
	for (int s = 0; s < 3; s++) {
		size_t size = sizes[s], n = 257;
		unsigned short seed[3] = {1, 2, (unsigned short)size};
		unsigned sum = 0;
		for (size_t i = 0; i < n; i++) {
			unsigned char *e = data + i * size;
			for (size_t k = 0; k < size; k++)
				e[k] = (unsigned char)(i * 7 + k);
			e[size / 2] = (unsigned char)nrand48(seed);
			e[0] = (unsigned char)(e[size / 2] ^ e[size - 1] ^ 0x5A);
			sum += e[size / 2];
		}
		odd_size = size;
		qsort(data, n, size, compare_odd);
		int sorted = 1, whole = 1;
		unsigned after = 0;
		for (size_t i = 0; i < n; i++) {
			unsigned char *e = data + i * size;
			if (i && middle_key(e - size, size) > middle_key(e, size))
				sorted = 0;
			if (e[0] != (unsigned char)(e[size / 2] ^ e[size - 1] ^ 0x5A))
				whole = 0;
			after += e[size / 2];
		}
		CHECK(sorted);
		CHECK(whole);
		CHECK_INT(after, sum);
	}
}

/* Random arrays of every element width from 1 to 40 bytes, sizes up to 2000 and the usual
   orders, against a reference insertion sort: the result must be ordered by the key and hold
   the same elements (compared whole), and the number of comparisons stays within n log2 n. */
static size_t key_width;
static int compare_key(const void *a, const void *b)
{
	calls++;
	return memcmp(a, b, key_width);
}

static unsigned next_random(unsigned *seed)
{
	*seed = *seed * 1103515245u + 12345u;
	return *seed >> 8;
}

static void reference_sort(unsigned char *v, size_t n, size_t size, unsigned char *tmp)
{
	for (size_t i = 1; i < n; i++) {
		memcpy(tmp, v + i * size, size);
		size_t j = i;
		while (j > 0 && memcmp(v + (j - 1) * size, tmp, size) > 0) {
			memcpy(v + j * size, v + (j - 1) * size, size);
			j--;
		}
		memcpy(v + j * size, tmp, size);
	}
}

static void differential(void)
{
	static unsigned char data[2000 * 40], want[2000 * 40];
	unsigned char tmp[40];
	unsigned seed = 7;
	int failures = 0;
	for (int round = 0; round < 120 && failures < 5; round++) {
		size_t size = 1 + round % 40;
		size_t n = round % 7 == 0 ? next_random(&seed) % 5 : next_random(&seed) % (round < 100 ? 300 : 2001);
		int order = round % 5;
		key_width = size < 3 ? size : 1 + next_random(&seed) % 3;
		for (size_t i = 0; i < n; i++) {
			unsigned char *e = data + i * size;
			for (size_t k = 0; k < size; k++)
				e[k] = (unsigned char)next_random(&seed);
			unsigned key = order == 0 ? (unsigned)i : order == 1 ? (unsigned)(n - i)
			             : order == 2 ? 7u : order == 3 ? (unsigned)(i < n / 2 ? i : n - i)
			             : next_random(&seed);
			e[0] = (unsigned char)(key >> 8);
			if (key_width > 1)
				e[1] = (unsigned char)key;
		}
		memcpy(want, data, n * size);
		calls = 0;
		qsort(data, n, size, compare_key);
		unsigned long bound = 0;
		for (size_t m = n; m > 1; m = (m + 1) / 2)
			bound += n;
		int ok = calls <= (int)bound;
		for (size_t i = 1; i < n; i++)
			if (memcmp(data + (i - 1) * size, data + i * size, key_width) > 0)
				ok = 0;
		reference_sort(want, n, size, tmp);
		reference_sort(data, n, size, tmp);
		if (memcmp(want, data, n * size) != 0)
			ok = 0;
		if (!CHECK(ok)) {
			failures++;
			check_put("    round ");
			check_put_num(round);
			check_put("\n");
		}
	}
}

/* With the allocator exhausted, the sort still works, in place. */
static void without_memory(void)
{
	static void *blocks[4096];
	int held = 0;
	for (size_t size = 1u << 28; size >= 64 && held < 4096; )
		if ((blocks[held] = malloc(size)) != NULL)
			held++;
		else
			size /= 2;
	static int v[3000];
	unsigned seed = 1;
	for (int i = 0; i < 3000; i++)
		v[i] = (int)(next_random(&seed) % 500);
	errno = 0;
	qsort(v, 3000, sizeof v[0], compare_int);
	CHECK_INT(errno, 0);
	while (held > 0)
		free(blocks[--held]);
	for (int i = 1; i < 3000; i++)
		if (!CHECK(v[i - 1] <= v[i]))
			break;
}

/* A comparison that calls equal elements greater (a common slip, "a >= b ? 1 : -1") would
   exchange them on every pass for ever; the sort still ends, in order, with the same values.
   So does one that answers at random. The comparison ends the test if the sort goes on. */
static unsigned coin = 12345;

static int compare_slipped(const void *a, const void *b)
{
	if (++calls > 1000000) {
		check_put("qsort does not end\n");
		_exit(1);
	}
	return *(const int *)a >= *(const int *)b ? 1 : -1;
}

static int compare_random(const void *a, const void *b)
{
	(void)a, (void)b;
	if (++calls > 1000000) {
		check_put("qsort does not end\n");
		_exit(1);
	}
	coin = coin * 1103515245u + 12345u;
	return (int)(coin >> 16 & 3) - 1;
}

static void inconsistent_comparisons(void)
{
	int v[200], count[10] = {0};
	for (int i = 0; i < 200; i++)
		count[v[i] = i * 7 % 10]++;
	calls = 0;
	qsort(v, 200, sizeof(int), compare_slipped);
	for (int i = 1; i < 200; i++)
		CHECK(v[i - 1] <= v[i]);
	for (int i = 0; i < 200; i++)
		count[v[i]]--;
	for (int k = 0; k < 10; k++)
		CHECK_INT(count[k], 0);
	for (int i = 0; i < 200; i++)
		count[v[i]]++;
	calls = 0;
	qsort(v, 200, sizeof(int), compare_random);
	for (int i = 0; i < 200; i++)
		count[v[i]]--;
	for (int k = 0; k < 10; k++)
		CHECK_INT(count[k], 0);
}

static void search(void)
{
	static const int v[] = {1, 3, 3, 3, 5, 7, 9, 11, 13, 15};
	static const int absent[] = {0, 2, 4, 16, -5};
	const size_t n = sizeof v / sizeof v[0];
	for (size_t i = 0; i < n; i++) {
		calls = 0;
		const int *p = bsearch(&v[i], v, n, sizeof v[0], compare_int);
		CHECK(p != NULL && *p == v[i]);
		CHECK(calls <= 4);
	}
	for (int i = 0; i < 5; i++)
		CHECK(bsearch(&absent[i], v, n, sizeof v[0], compare_int) == NULL);
	/* Among equal elements, the first the halving reaches: the middle, index 2 of 5. */
	static const int three[] = {3, 3, 3, 3, 3};
	int key = 3;
	CHECK(bsearch(&key, three, 5, sizeof(int), compare_int) == &three[2]);
	calls = 0;
	CHECK(bsearch(&key, v, 0, sizeof(int), compare_int) == NULL);
	CHECK_INT(calls, 0);
	static const int wide[1000];
	key = 1;
	calls = 0;
	CHECK(bsearch(&key, wide, 1000, sizeof(int), compare_int) == NULL);
	CHECK(calls <= 10);
}

int main(void)
{
	empty_and_single();
	odd_sizes();
	differential();
	without_memory();
	inconsistent_comparisons();
	search();
	return check_done();
}
