/* failures: streams report what they could not do. A failed last flush fails fclose, a
   descriptor answering EAGAIN ends the call with the error flag instead of spinning and keeps
   the unwritten bytes in order, and element counts whose byte count overflows move nothing. */
#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include "check.h"

static unsigned char data[200000], got[200000];

static void check_fclose(void)
{
	/* A full disk refuses the tail of the file: the close works, fclose still fails. */
	FILE *f = fopen("/dev/full", "w");
	CHECK(f != NULL);
	if (!f)
		return;
	CHECK_INT(fputs("tail", f), 4);
	errno = 0;
	CHECK_INT(fclose(f), EOF);
	CHECK_INT(errno, ENOSPC);

	/* Nothing pending: the close alone decides. Buffered input on a pipe cannot be given
	   back, and that loses nothing. */
	f = fopen("/dev/full", "w");
	CHECK_INT(fclose(f), 0);
	int p[2];
	pipe(p);
	write(p[1], "abc", 3);
	f = fdopen(p[0], "r");
	CHECK_INT(fgetc(f), 'a');
	CHECK_INT(fclose(f), 0);
	close(p[1]);
}

/* Reads everything the non-blocking descriptor holds now. */
static size_t drain(int fd, unsigned char *into)
{
	size_t n = 0;
	ssize_t r;
	while ((r = read(fd, into + n, sizeof got - n)) > 0)
		n += (size_t)r;
	return n;
}

static void check_eagain_write(void)
{
	for (size_t i = 0; i < sizeof data; i++)
		data[i] = (unsigned char)(i * 7 + i / 251);
	int p[2];
	pipe(p);
	fcntl(p[0], F_SETFL, O_NONBLOCK);
	fcntl(p[1], F_SETFL, O_NONBLOCK);
	FILE *f = fdopen(p[1], "w");

	/* Small writes through the buffer until the pipe is full; a spinning stream never ends. */
	size_t accepted = 0, n;
	do {
		n = fwrite(data + accepted, 1, 1000, f);
		accepted += n;
	} while (n == 1000 && accepted < sizeof data - 1000);
	CHECK(n < 1000);
	CHECK(ferror(f));
	CHECK_INT(errno, EAGAIN);
	CHECK(!feof(f));

	/* Make room, then the kept bytes go out once, in order, after the ones that got through. */
	size_t landed = drain(p[0], got);
	CHECK(landed > 0 && landed < accepted);
	clearerr(f);
	CHECK_INT(fflush(f), 0);
	landed += drain(p[0], got + landed);
	CHECK_INT(landed, accepted);
	CHECK(!memcmp(got, data, accepted));

	/* A request of a whole buffer goes straight to the descriptor and reports what it took. */
	n = fwrite(data, 1, sizeof data, f);
	CHECK(n > 0 && n < sizeof data);
	CHECK(ferror(f));
	CHECK_INT(errno, EAGAIN);
	CHECK_INT(drain(p[0], got), n);
	CHECK(!memcmp(got, data, n));
	fclose(f);
	close(p[0]);

	/* An empty non-blocking descriptor ends a read with the error flag, not at the end. */
	pipe(p);
	fcntl(p[0], F_SETFL, O_NONBLOCK);
	f = fdopen(p[0], "r");
	errno = 0;
	CHECK_INT(fgetc(f), EOF);
	CHECK(ferror(f) && !feof(f));
	CHECK_INT(errno, EAGAIN);
	write(p[1], "z", 1);
	clearerr(f);
	CHECK_INT(fgetc(f), 'z');

	/* A line cut short by a read error is no line: fgets gives null, as C asks, where a
	   line cut short by the end of input comes back. */
	char line[8];
	write(p[1], "ab", 2);
	CHECK(fgets(line, sizeof line, f) == NULL);
	CHECK(ferror(f) && !feof(f));
	CHECK_INT(errno, EAGAIN);
	fclose(f);
	close(p[1]);
}

static void check_overflow(void)
{
	static const struct { size_t size, count; } cases[] = {
		{ 65536, 65536 },
		{ 2, SIZE_MAX / 2 + 1 },
		{ SIZE_MAX, 2 },
		{ 3, 0x55555556 },
	};
	char path[64];
	snprintf(path, sizeof path, "/tmp/ember-failures-%d", getpid());
	FILE *f = fopen(path, "w+");
	for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		/* A wrapped count would be small (0, 1, 2, ...) and move a few bytes. */
		errno = 0;
		CHECK_INT(fwrite(data, cases[i].size, cases[i].count, f), 0);
		CHECK_INT(errno, EOVERFLOW);
		CHECK(ferror(f));
		clearerr(f);
		CHECK_INT(ftello(f), 0);
		fputs("abcd", f);
		rewind(f);
		errno = 0;
		got[0] = 0;
		CHECK_INT(fread(got, cases[i].size, cases[i].count, f), 0);
		CHECK_INT(errno, EOVERFLOW);
		CHECK(ferror(f));
		CHECK_INT(got[0], 0);
		CHECK_INT(ftello(f), 0);
		clearerr(f);
		rewind(f);
		ftruncate(fileno(f), 0);
	}
	/* The largest product that fits still works. */
	fputs("abcd", f);
	rewind(f);
	CHECK_INT(fread(got, 2, 2, f), 2);
	CHECK_INT(fread(got, SIZE_MAX / 3, 0, f), 0);
	CHECK(!ferror(f));
	fclose(f);
	unlink(path);
}

int main(void)
{
	check_fclose();
	check_eagain_write();
	check_overflow();
	return check_done();
}
