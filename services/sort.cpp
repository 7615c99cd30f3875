// sort.cpp: qsort, a bottom-up merge sort with a heap sort in place when no buffer can be
// had, and bsearch.
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

namespace {

using compare_fn = int (*)(const void *, const void *);

// Moves one element; the widths of int, long long and pointers get copies the compiler turns
// into plain loads and stores, the rest a call to memcpy.
// The rest of a run is usually a few elements, which a loop of moves copies faster than a
// call.
template <size_t Width>
struct fixed_move {
	size_t size() const { return Width; }
	void operator()(char *to, const char *from) const { __builtin_memcpy(to, from, Width); }
	void copy(char *to, const char *from, const char *end) const
	{
		for (; from != end; from += Width, to += Width)
			__builtin_memcpy(to, from, Width);
	}
	void swap(char *a, char *b) const
	{
		char t[Width];
		__builtin_memcpy(t, a, Width);
		__builtin_memcpy(a, b, Width);
		__builtin_memcpy(b, t, Width);
	}
};

struct any_move {
	size_t width;
	size_t size() const { return width; }
	void operator()(char *to, const char *from) const { memcpy(to, from, width); }
	void copy(char *to, const char *from, const char *end) const { memcpy(to, from, end - from); }
	void swap(char *a, char *b) const { memxchg(a, b, width); }
};

// Merges the runs [a, a_end) and [b, b_end), both non-empty, into dst. The second run's
// element goes first only when it is strictly smaller, so whatever the comparison answers,
// each element is written once and both cursors stay inside their runs.
template <class Move>
[[gnu::noinline]] char *merge_runs(const char *a, const char *a_end, const char *b, const char *b_end,
                                   char *dst, compare_fn compare, Move move)
{
	const size_t size = move.size();
	for (;;) {
		if (compare(b, a) < 0) {
			move(dst, b);
			dst += size;
			if ((b += size) == b_end)
				break;
		} else {
			move(dst, a);
			dst += size;
			if ((a += size) == a_end) {
				a = b;
				a_end = b_end;
				break;
			}
		}
	}
	move.copy(dst, a, a_end);
	return dst + (a_end - a);
}

// One pass: merges each pair of neighbouring runs of src into dst.
template <class Move>
void merge_pass(const char *src, char *dst, size_t count, size_t run, compare_fn compare, Move move)
{
	const char *end = src + count * move.size();
	const size_t span = run * move.size();
	while (static_cast<size_t>(end - src) > span) {
		const char *b = src + span;
		const char *b_end = static_cast<size_t>(end - b) > span ? b + span : end;
		dst = merge_runs(src, b, b, b_end, dst, compare, move);
		src = b_end;
	}
	move.copy(dst, src, end);
}

// Passes alternate between the array and the buffer; after an odd number of them the result
// lies in the buffer and is copied back once.
template <class Move>
void merge_sort(char *base, char *buffer, size_t count, compare_fn compare, Move move)
{
	// Pairs are put in order in place first: merging runs of one costs a call per pair.
	const size_t size = move.size();
	for (char *p = base, *end = base + (count & ~size_t(1)) * size; p != end; p += 2 * size)
		if (compare(p + size, p) < 0)
			move.swap(p, p + size);
	char *src = base, *dst = buffer;
	for (size_t run = 2; run < count; run *= 2) {
		merge_pass(src, dst, count, run, compare, move);
		char *t = src;
		src = dst;
		dst = t;
	}
	if (src != base)
		memcpy(base, src, count * move.size());
}

// The fallback: O(n log n) comparisons in constant space, and no index leaves the array
// whatever the comparison answers.
void heap_sort(char *base, size_t count, size_t size, compare_fn compare)
{
	auto sift_down = [&](size_t root, size_t end) {
		for (;;) {
			size_t child = 2 * root + 1;
			if (child >= end)
				return;
			if (child + 1 < end && compare(base + child * size, base + (child + 1) * size) < 0)
				child++;
			if (compare(base + root * size, base + child * size) >= 0)
				return;
			memxchg(base + root * size, base + child * size, size);
			root = child;
		}
	};
	for (size_t i = count / 2; i-- > 0;)
		sift_down(i, count);
	for (size_t end = count - 1; end > 0; end--) {
		memxchg(base, base + end * size, size);
		sift_down(0, end);
	}
}

} // namespace

extern "C" {

void qsort(void *base, size_t count, size_t size, int (*compare)(const void *, const void *))
{
	if (count < 2 || size == 0)
		return;
	char *first = static_cast<char *>(base);
	// Small arrays merge through a buffer on the stack, larger ones through one from the
	// allocator; with neither, the heap sort works in place.
	alignas(8) char local[256];
	char *buffer = local;
	if (count > SIZE_MAX / size) {
		buffer = nullptr;
	} else if (count * size > sizeof local) {
		int saved = errno;
		buffer = static_cast<char *>(malloc(count * size));
		errno = saved;
	}
	if (!buffer) {
		heap_sort(first, count, size, compare);
		return;
	}
	if (size == 4)
		merge_sort(first, buffer, count, compare, fixed_move<4>());
	else if (size == 8)
		merge_sort(first, buffer, count, compare, fixed_move<8>());
	else
		merge_sort(first, buffer, count, compare, any_move{size});
	if (buffer != local)
		free(buffer);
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
