/* stdio: an 8 MiB file written with fwrite, copied with fread/fwrite, then with fgetc/fputc. */
#include <stdio.h>
#include <unistd.h>

#define SIZE (8 << 20)

static unsigned char block[4096];

static unsigned long copy_blocks(const char *from, const char *to)
{
	FILE *in = fopen(from, "r"), *out = fopen(to, "w");
	if (!in || !out)
		return 0;
	unsigned long total = 0;
	size_t n;
	/* Pieces of 1000 bytes, not the 4096 the buffer holds: 8 MiB takes 8388 full reads and a last
	   one of 608 bytes. */
	while ((n = fread(block, 1, 1000, in)) > 0)
		total += fwrite(block, 1, n, out);
	fclose(in);
	fclose(out);
	return total;
}

static unsigned long copy_bytes(const char *from, const char *to, unsigned *sum)
{
	FILE *in = fopen(from, "r"), *out = fopen(to, "w");
	if (!in || !out)
		return 0;
	unsigned long total = 0;
	int c;
	while ((c = fgetc(in)) != EOF) {
		*sum = *sum * 33 + (unsigned)c;
		fputc(c, out);
		total++;
	}
	fclose(in);
	fclose(out);
	return total;
}

int main(void)
{
	FILE *f = fopen("bench-stdio.a", "w");
	if (!f)
		return 1;
	unsigned seed = 5;
	for (long done = 0; done < SIZE; done += sizeof block) {
		for (size_t i = 0; i < sizeof block; i++) {
			seed = seed * 1103515245u + 12345u;
			/* Each byte is the top byte of the generator state, so the file is the same on every
			   run. */
			block[i] = (unsigned char)(seed >> 24);
		}
		fwrite(block, 1, sizeof block, f);
	}
	fclose(f);
	unsigned sum = 0;
	unsigned long a = copy_blocks("bench-stdio.a", "bench-stdio.b");
	/* The byte copy reads the output of the block copy, so the hash covers what the block copy
	   wrote. */
	unsigned long b = copy_bytes("bench-stdio.b", "bench-stdio.c", &sum);
	unlink("bench-stdio.a");
	unlink("bench-stdio.b");
	unlink("bench-stdio.c");
	/* a and b are both 8388608 when every byte came through. */
	printf("checksum %lu %lu %u\n", a, b, sum);
	return 0;
}
