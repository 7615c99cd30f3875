/* basics.c: malloc, calloc, malloc_zeroed and free: null results, errno, alignment and zero
   filling. */
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include "check.h"

int main(void)
{
	/* Zero-byte requests give null and leave errno alone. */
	errno = 1234;
	CHECK(malloc(0) == NULL);
	CHECK(malloc_zeroed(0) == NULL);
	CHECK(calloc(0, 10) == NULL);
	CHECK(calloc(10, 0) == NULL);
	CHECK(calloc(0, 0) == NULL);
	free(NULL);
	CHECK_INT(errno, 1234);

	/* Too large, including products that wrap around in 32 bits. */
	static const struct { size_t count, size; } huge[] = {
		{ 1, 0x80000000u }, { 1, SIZE_MAX }, { 65536, 65536 }, { 0x10000, 0x8000 },
		{ 3, 0x55555556u }, { SIZE_MAX, SIZE_MAX }, { 0x10001, 0x10000 },
	};
	for (unsigned i = 0; i < sizeof huge / sizeof huge[0]; i++) {
		errno = 0;
		CHECK(calloc(huge[i].count, huge[i].size) == NULL);
		CHECK_INT(errno, ENOMEM);
		if (huge[i].count == 1) {
			errno = 0;
			CHECK(malloc(huge[i].size) == NULL);
			CHECK_INT(errno, ENOMEM);
			errno = 0;
			CHECK(malloc_zeroed(huge[i].size) == NULL);
			CHECK_INT(errno, ENOMEM);
		}
	}

	/* Every block is 16-byte aligned and a success leaves errno alone. */
	static const size_t sizes[] = { 1, 2, 15, 16, 17, 31, 32, 33, 100, 4079, 4080, 65520, 65521, 300000 };
	void *blocks[sizeof sizes / sizeof sizes[0]];
	errno = 77;
	for (unsigned i = 0; i < sizeof sizes / sizeof sizes[0]; i++) {
		blocks[i] = malloc(sizes[i]);
		CHECK(blocks[i] != NULL);
		CHECK_INT((uintptr_t)blocks[i] % 16, 0);
		memset(blocks[i], 0xee, sizes[i]);
	}
	for (unsigned i = 0; i < sizeof sizes / sizeof sizes[0]; i++)
		free(blocks[i]);
	CHECK_INT(errno, 77);

	/* Zero filling also covers memory that was used and released before. */
	for (int round = 0; round < 2; round++) {
		unsigned char *dirty = malloc(1000);
		memset(dirty, 0xa5, 1000);
		free(dirty);
		unsigned char *z = round ? calloc(10, 100) : malloc_zeroed(1000);
		CHECK(z != NULL);
		int zeros = 0;
		for (int i = 0; i < 1000; i++)
			zeros += z[i] == 0;
		CHECK_INT(zeros, 1000);
		free(z);
	}
	CHECK_INT(errno, 77);
	return check_done();
}
