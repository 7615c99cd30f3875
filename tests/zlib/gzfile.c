/* gzfile.c: the gzip file functions: long formatted lines out and back through gzgets, reading
   in pieces, seeking, a descriptor handed in with gzdopen, and failures that report the
   kernel's error text. */
#include <zlib.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>
#include "check.h"
#include "kernel/scratch.h"

#define LINES 40
#define LONG_LINE 30000

static char line[LONG_LINE + 2], got[LONG_LINE + 64];

/* Line i: its number, then i * 731 letters (up to 28,509), then a newline. */
static int make_line(int i, char *p)
{
	int n = i * 731;
	for (int k = 0; k < n; k++)
		p[k] = (char)('a' + (i + k) % 26);
	p[n] = 0;
	return n;
}

static void test_long_lines(void)
{
	const char *path = scratch_path("lines.gz");
	gzFile f = gzopen(path, "wb9");
	if (!CHECK(f != NULL))
		return;
	/* gzprintf formats into the input buffer, so a long line needs a buffer larger than it. */
	CHECK_INT(gzbuffer(f, 65536), 0);
	long total = 0;
	for (int i = 0; i < LINES; i++) {
		int n = make_line(i, line);
		int wrote = gzprintf(f, "%03d %s\n", i, line);
		CHECK_INT(wrote, n + 5);
		total += wrote;
	}
	CHECK_INT(gzputs(f, "last line, no newline"), 21);
	total += 21;
	CHECK_INT(gztell(f), total);
	CHECK_INT(gzclose(f), Z_OK);

	f = gzopen(path, "rb");
	if (!CHECK(f != NULL))
		return;
	int bad = 0;
	for (int i = 0; i < LINES; i++) {
		int n = make_line(i, line);
		char head[8];
		head[0] = (char)('0' + i / 100);
		head[1] = (char)('0' + i / 10 % 10);
		head[2] = (char)('0' + i % 10);
		head[3] = ' ';
		bad += gzgets(f, got, sizeof got) != got;
		bad += memcmp(got, head, 4) != 0 || memcmp(got + 4, line, (size_t)n) != 0 ||
			got[n + 4] != '\n' || got[n + 5] != 0;
	}
	CHECK_INT(bad, 0);
	CHECK(gzgets(f, got, sizeof got) == got);
	CHECK_STR(got, "last line, no newline");
	CHECK(gzgets(f, got, sizeof got) == NULL);
	CHECK(gzeof(f));
	CHECK_INT(gzclose(f), Z_OK);

	/* A line longer than the caller's buffer comes in pieces of size - 1 bytes. */
	f = gzopen(path, "rb");
	if (!CHECK(f != NULL))
		return;
	CHECK(gzgets(f, got, sizeof got) == got);
	CHECK_STR(got, "000 \n");
	int n = make_line(1, line);
	CHECK(gzgets(f, got, 101) == got);
	CHECK_INT(strlen(got), 100);
	CHECK(memcmp(got, "001 ", 4) == 0 && memcmp(got + 4, line, 96) == 0);
	CHECK(gzgets(f, got, sizeof got) == got);
	CHECK_INT(strlen(got), n + 5 - 100);
	CHECK(memcmp(got, line + 96, (size_t)n - 96) == 0);
	CHECK_INT(gzgetc(f), '0');
	CHECK_INT(gzungetc('X', f), 'X');
	CHECK_INT(gzgetc(f), 'X');
	/* Seeking forward in a file being read decompresses up to the place. */
	CHECK_INT(gzseek(f, 5 + 736 + 2, SEEK_SET), 5 + 736 + 2);
	CHECK_INT(gzgetc(f), '2');
	CHECK_INT(gzgetc(f), ' ');
	CHECK_INT(gztell(f), 5 + 736 + 4);
	CHECK_INT(gzrewind(f), 0);
	CHECK_INT(gzgetc(f), '0');
	CHECK_INT(gzclose(f), Z_OK);

	/* Beyond its buffer, gzprintf writes nothing and says so. */
	f = gzopen(scratch_path("short.gz"), "wb");
	if (!CHECK(f != NULL))
		return;
	make_line(20, line);
	CHECK_INT(gzprintf(f, "%s", line), 0);
	CHECK_INT(gzprintf(f, "%d-%s", 42, "ok"), 5);
	CHECK_INT(gzclose(f), Z_OK);
	f = gzopen(scratch_path("short.gz"), "rb");
	if (!CHECK(f != NULL))
		return;
	memset(got, 0, 16);
	CHECK_INT(gzread(f, got, 16), 5);
	CHECK_STR(got, "42-ok");
	CHECK_INT(gzclose(f), Z_OK);
}

/* gzdopen works on a descriptor it is given; the header and trailer are the gzip format's. */
static void test_descriptor(void)
{
	const char *path = scratch_path("fd.gz");
	int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	gzFile f = gzdopen(fd, "wb");
	if (!CHECK(f != NULL))
		return;
	CHECK_INT(gzwrite(f, "hello, ember\n", 13), 13);
	CHECK_INT(gzclose(f), Z_OK);

	unsigned char raw[64];
	fd = open(path, O_RDONLY);
	int n = (int)read(fd, raw, sizeof raw);
	close(fd);
	CHECK(n > 18);
	CHECK(raw[0] == 0x1f && raw[1] == 0x8b && raw[2] == 8);
	/* The trailer: the CRC-32 and the length, both little-endian. */
	unsigned long crc = crc32(0, (const Bytef *)"hello, ember\n", 13);
	unsigned long want_crc = raw[n - 8] | raw[n - 7] << 8 | raw[n - 6] << 16 | (unsigned long)raw[n - 5] << 24;
	CHECK_INT(want_crc, crc);
	CHECK_INT(raw[n - 4], 13);

	fd = open(path, O_RDONLY);
	f = gzdopen(fd, "rb");
	if (!CHECK(f != NULL))
		return;
	memset(got, 0, 32);
	CHECK_INT(gzread(f, got, 32), 13);
	CHECK_STR(got, "hello, ember\n");
	CHECK_INT(gzdirect(f), 0);
	CHECK_INT(gzclose(f), Z_OK);
	/* gzclose closed the descriptor. */
	CHECK_INT(close(fd), -1);
	CHECK_INT(errno, EBADF);
}

static void test_failures(void)
{
	errno = 0;
	CHECK(gzopen(scratch_path("missing.gz"), "rb") == NULL);
	CHECK_INT(errno, ENOENT);

	/* Reading a descriptor open only for writing: Z_ERRNO, and the text names the descriptor
	   and gives strerror's text for the kernel's error. */
	int fd = open(scratch_path("writeonly.gz"), O_WRONLY | O_CREAT | O_TRUNC, 0600);
	gzFile f = gzdopen(fd, "rb");
	if (!CHECK(f != NULL))
		return;
	CHECK_INT(gzread(f, got, 10), -1);
	int err = 0;
	const char *msg = gzerror(f, &err);
	CHECK_INT(err, Z_ERRNO);
	char want[96] = "<fd:";
	char *p = want + 4;
	if (fd >= 10)
		*p++ = (char)('0' + fd / 10);
	*p++ = (char)('0' + fd % 10);
	*p = 0;
	strcat(strcat(want, ">: "), strerror(EBADF));
	CHECK_STR(msg, want);
	gzclearerr(f);
	msg = gzerror(f, &err);
	CHECK_INT(err, Z_OK);
	CHECK_INT(gzclose(f), Z_OK);

	/* A gzip file cut short: the data read so far, then an error, not a crash. */
	const char *path = scratch_path("cut.gz");
	f = gzopen(path, "wb");
	if (!CHECK(f != NULL))
		return;
	for (int i = 0; i < 200; i++)
		gzprintf(f, "row %d of the table\n", i);
	CHECK_INT(gzclose(f), Z_OK);
	fd = open(path, O_RDWR);
	off_t size = lseek(fd, 0, SEEK_END);
	CHECK_INT(ftruncate(fd, size / 2), 0);
	close(fd);
	f = gzopen(path, "rb");
	if (!CHECK(f != NULL))
		return;
	static char all[8192];
	int n = gzread(f, all, sizeof all);
	msg = gzerror(f, &err);
	CHECK(n == -1 || err != Z_OK);
	CHECK_INT(err, Z_BUF_ERROR);
	char expect[128];
	CHECK_STR(msg, strcat(strcpy(expect, path), ": unexpected end of file"));
	gzclose(f);
}

int main(void)
{
	if (!CHECK(scratch_open("zlib") == 0))
		return check_done();
	test_long_lines();
	test_descriptor();
	test_failures();
	static const char *const files[] = { "lines.gz", "short.gz", "fd.gz", "missing.gz",
		"writeonly.gz", "cut.gz", NULL };
	scratch_close(files);
	return check_done();
}
