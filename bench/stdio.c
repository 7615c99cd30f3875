/* stdio: throughput of buffered stream writes and reads and of integer formatting. */
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#define FILE_BYTES (8 << 20)
#define CHUNK 64
#define FORMATS 200000

static double seconds_since(const struct timespec *start)
{
	struct timespec now;
	clock_gettime(CLOCK_MONOTONIC, &now);
	return (double)(now.tv_sec - start->tv_sec) + (now.tv_nsec - start->tv_nsec) / 1e9;
}

/* Integer MiB/s with one decimal, since the formatting engine has no floating point. */
static void report(const char *what, double bytes, double seconds)
{
	/* Tenths of MiB/s as an integer: 8 MiB in 0.5 s gives 160, printed as 16.0. */
	long tenths = seconds > 0 ? (long)(bytes / (1 << 20) / seconds * 10) : 0;
	printf("%-28s %8ld.%ld MiB/s  (%ld ms)\n", what, tenths / 10, tenths % 10, (long)(seconds * 1000));
}

int main(void)
{
	char path[64], chunk[CHUNK], text[24];
	struct timespec start;
	/* The process id keeps concurrent runs from sharing a file. */
	snprintf(path, sizeof path, "/tmp/ember-bench-%d", getpid());
	memset(chunk, 'x', sizeof chunk);

	/* Opened "w+" so that the same stream can read back what it wrote after rewind. */
	FILE *f = fopen(path, "w+");
	if (!f) {
		perror(path);
		return 1;
	}
	clock_gettime(CLOCK_MONOTONIC, &start);
	for (long done = 0; done < FILE_BYTES; done += CHUNK)
		fwrite(chunk, 1, CHUNK, f);
	/* Flushing inside the timed span counts the last buffered bytes as written. */
	fflush(f);
	report("fwrite, 64-byte pieces", FILE_BYTES, seconds_since(&start));

	rewind(f);
	long count = 0, sum = 0;
	int c;
	clock_gettime(CLOCK_MONOTONIC, &start);
	while ((c = fgetc(f)) != EOF) {
		count++;
		sum += c;
	}
	report("fgetc", count, seconds_since(&start));
	fclose(f);
	unlink(path);
	/* Every byte must be 'x': 8388608 of them, summing to 8388608 times 'x'. */
	if (count != FILE_BYTES || sum != (long)FILE_BYTES * 'x') {
		printf("read back %ld bytes, expected %d\n", count, FILE_BYTES);
		return 1;
	}

	long length = 0;
	clock_gettime(CLOCK_MONOTONIC, &start);
	for (int i = 0; i < FORMATS; i++)
		length += snprintf(text, sizeof text, "%d", (int)(i * 2654435761u));
	double elapsed = seconds_since(&start);
	printf("%-28s %8ld ns per call  (%ld bytes)\n", "snprintf %d", (long)(elapsed * 1e9 / FORMATS), length);
	return 0;
}
