/* mkdata.c: writes the fixed 4 MiB input of the gzip rows to standard output: blocks of text
   (lines of words from a small vocabulary) alternating with blocks of binary records (counters,
   small-range values and noise), all from one linear congruential generator, so every run and
   every machine gets the same bytes. A host program. */
#include <stdio.h>

static unsigned seed = 2026;

static unsigned next(void)
{
	seed = seed * 1103515245u + 12345u;
	return seed >> 8;
}

int main(void)
{
	static const char *words[] = {
		"module", "root", "mount", "kernel", "device", "block", "file", "system", "init",
		"switch", "load", "probe", "the", "a", "of", "to", "and", "uuid", "label", "ext4",
	};
	const long total = 4L << 20, block = 64L << 10;
	long written = 0;
	for (int b = 0; written < total; b++) {
		long end = written + block;
		if (end > total)
			end = total;
		if (b % 2 == 0) {
			int column = 0;
			while (written < end) {
				const char *w = words[next() % 20];
				for (; *w && written < end; w++, written++, column++)
					putchar(*w);
				if (written < end) {
					putchar(column > 60 ? '\n' : ' ');
					column = column > 60 ? 0 : column + 1;
					written++;
				}
			}
		} else {
			for (unsigned i = 0; written < end; i++) {
				unsigned char record[8] = {
					(unsigned char)i, (unsigned char)(i >> 8), (unsigned char)(next() % 16),
					(unsigned char)(next() % 4), 0, 0, (unsigned char)next(), 0xff,
				};
				for (int k = 0; k < 8 && written < end; k++, written++)
					putchar(record[k]);
			}
		}
	}
	return 0;
}
