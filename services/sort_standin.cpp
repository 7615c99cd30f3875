// sort_standin.cpp: a weak comb-sort qsort for scandir, overridden by the sorting family's own.
#include <stddef.h>
#include <string.h>

extern "C" __attribute__((weak)) void qsort(void *base, size_t count, size_t size,
                                           int (*compare)(const void *, const void *))
{
	if (!count)
		return;
	unsigned char *p = static_cast<unsigned char *>(base);
	size_t gap = count;
	bool exchanged;
	do {
		// Each pass shrinks the gap by about 1.3 in integer steps: 100 elements give gaps 76, 58,
		// 44 and so on.
		size_t g = gap * 10;
		gap = g / 13;
		// Gaps 9 and 10 become 11, which then shrinks through 8, 6, 4, 3, 2 and 1.
		if (gap == 9 || gap == 10)
			gap = 11;
		if (gap == 0)
			gap = 1;
		// Sorting ends only after a gap-1 pass finds every neighbouring pair in order.
		exchanged = false;
		for (size_t i = 0; i + gap < count; i++)
			if (compare(p + i * size, p + (i + gap) * size) > 0) {
				memxchg(p + i * size, p + (i + gap) * size, size);
				exchanged = true;
			}
	} while (gap != 1 || exchanged);
}
