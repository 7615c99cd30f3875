// sort.cpp: qsort, a comb sort in constant space, and bsearch.
#include <stdlib.h>
#include <string.h>

namespace {

// The gap shrinks by 10/13 before every pass, and 9 or 10 become 11. In 32-bit arithmetic
// gap * 10 wraps only for gaps above 429 million, which the wrapped quotient (under 331
// million) keeps below the element count: the passes never leave the array.
size_t next_gap(size_t gap)
{
	size_t g = (gap * 10) / 13;
	if (g == 9 || g == 10)
		return 11;
	return g ? g : 1;
}

} // namespace

extern "C" {

void qsort(void *base, size_t count, size_t size, int (*compare)(const void *, const void *))
{
	if (count < 2)
		return;
	char *first = static_cast<char *>(base);
	size_t gap = count;
	bool exchanged;
	// With gap 1 the passes are a bubble sort, which a consistent comparison finishes within
	// count passes. One that calls equal elements greater, or answers at random, would go on
	// exchanging for ever, so the passes end there whatever it says.
	size_t final_passes = 0;
	do {
		gap = next_gap(gap);
		exchanged = false;
		for (size_t i = 0; i < count - gap; i++) {
			char *a = first + i * size, *b = first + (i + gap) * size;
			if (compare(a, b) > 0) {
				memxchg(a, b, size);
				exchanged = true;
			}
		}
	} while (gap > 1 || (exchanged && ++final_passes < count));
}

void *bsearch(const void *key, const void *base, size_t count, size_t size,
              int (*compare)(const void *, const void *))
{
	const char *low = static_cast<const char *>(base);
	while (count) {
		size_t half = count / 2;
		const char *middle = low + half * size;
		int c = compare(key, middle);
		if (c == 0)
			return const_cast<char *>(middle);
		if (c > 0) {
			low = middle + size;
			count -= half + 1;
		} else {
			count = half;
		}
	}
	return nullptr;
}

}
