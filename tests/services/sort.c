/* sort.c: qsort's comb sort (gaps, sizes, equal elements) and bsearch's halving. */
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "check.h"

static int calls;
static size_t element_size;
static const char *array_base;
static size_t gaps[64];
static int gap_count;

static int compare_int(const void *a, const void *b)
{
	int x = *(const int *)a, y = *(const int *)b;
	calls++;
	if (array_base) {
		size_t gap = (size_t)((const char *)b - (const char *)a) / element_size;
		if (gap_count == 0 || gaps[gap_count - 1] != gap)
			gaps[gap_count++ & 63] = gap;
	}
	return x < y ? -1 : x > y;
}

static int compare_equal(const void *a, const void *b)
{
	(void)a, (void)b;
	calls++;
	return 0;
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

/* 100 descending integers go through the gaps 76 ... 2 and then gap 1 until a pass makes no
   exchange. */
static void gap_sequence(void)
{
	static const size_t want100[] = {76, 58, 44, 33, 25, 19, 14, 11, 8, 6, 4, 3, 2, 1};
	static const size_t want13[] = {11, 8, 6, 4, 3, 2, 1};
	int v[100];
	for (int i = 0; i < 100; i++)
		v[i] = 100 - i;
	element_size = sizeof(int);
	array_base = (const char *)v;
	gap_count = 0;
	qsort(v, 100, sizeof(int), compare_int);
	CHECK_INT(gap_count, 14);
	for (int i = 0; i < 14; i++)
		CHECK_INT(gaps[i], want100[i]);
	for (int i = 0; i < 100; i++)
		CHECK_INT(v[i], i + 1);
	for (int n = 12; n <= 14; n++) {
		for (int i = 0; i < n; i++)
			v[i] = n - i;
		gap_count = 0;
		qsort(v, (size_t)n, sizeof(int), compare_int);
		CHECK_INT(gap_count, 7);
		for (int i = 0; i < 7; i++)
			CHECK_INT(gaps[i], want13[i]);
	}
	v[0] = 2, v[1] = 1;
	gap_count = 0;
	calls = 0;
	qsort(v, 2, sizeof(int), compare_int);
	CHECK_INT(gaps[0], 1);
	CHECK_INT(gap_count, 1);
	CHECK_INT(calls, 2);
	CHECK(v[0] == 1 && v[1] == 2);
	array_base = NULL;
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

/* A comparison that finds everything equal: no exchange, and exactly one pass per gap. */
static void all_equal(void)
{
	int v[100], copy[100];
	for (int i = 0; i < 100; i++)
		v[i] = copy[i] = i * 37 % 101;
	calls = 0;
	qsort(v, 100, sizeof(int), compare_equal);
	CHECK(memcmp(v, copy, sizeof v) == 0);
	static const int gaps100[] = {76, 58, 44, 33, 25, 19, 14, 11, 8, 6, 4, 3, 2, 1};
	int want = 0;
	for (int i = 0; i < 14; i++)
		want += 100 - gaps100[i];
	CHECK_INT(calls, want);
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
	gap_sequence();
	odd_sizes();
	all_equal();
	inconsistent_comparisons();
	search();
	return check_done();
}
