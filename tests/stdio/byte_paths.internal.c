/* byte_paths: fgetc, fputc, fgets, fread and fwrite serve what they can straight from the
   stream's buffer; each must still act exactly as the same request made through stream_read
   and stream_write. Two streams on two copies of one file run the same random operations, A
   through the functions under test, B through the byte-count operations. After every step
   their results, stored bytes, flags, errno, counts and buffer positions agree, and after
   every burst their descriptor positions and files do too; getdelim, which takes its bytes
   as fgetc does, is held against its loop over stream_read. The sibling script compares the
   kernel calls made on A's descriptor with those made on B's. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include "check.h"
#include "../../stdio/stream.h"

#define DATA 45000

struct side {
	FILE *f;
	int fd, saved;
	char path[64];
	unsigned char data[DATA];
	char line[DATA];
};

static struct side a, b;
static int full_fd, broken;
static unsigned long long seed;
static unsigned step;
static unsigned char file_a[70000], file_b[70000];
static char *record_a, *record_b;
static size_t room_a, room_b;

static unsigned rnd(unsigned n)
{
	seed = seed * 6364136223846793005ull + 1442695040888963407ull;
	return (unsigned)(seed >> 33) % n;
}

/* A byte for output or pushback: newlines often, so that line buffering has work. */
static int some_byte(void)
{
	return rnd(6) ? (int)rnd(256) : '\n';
}

/* The general path, as fgetc, fputc, fgets, fread and fwrite are defined over it. */
static int ref_getc(FILE *f)
{
	unsigned char c;
	return stream_read(&c, 1, f) ? c : EOF;
}

static int ref_putc(int c, FILE *f)
{
	unsigned char byte = (unsigned char)c;
	return stream_write(&byte, 1, f) ? byte : EOF;
}

/* Bytes a failed call took go back in front of the input; with nothing buffered the whole
   area is room. */
static int ref_give_back(FILE *f, const void *bytes, size_t n)
{
	if (f->pending_count)
		return 0;
	unsigned char *at = f->unread_count ? f->read_pos : f->buffer + STREAM_PUSHBACK_ROOM + f->buffer_size;
	if (n > (size_t)(at - f->buffer))
		return 0;
	f->read_pos = at - n;
	memcpy(f->read_pos, bytes, n);
	f->unread_count += n;
	return 1;
}

static size_t ref_read(void *d, size_t size, size_t n, FILE *f)
{
	if (!size)
		return 0;
	int failed_before = f->failed;
	size_t stored = stream_read(d, size * n, f), part = stored % size;
	if (part && f->failed && !failed_before)
		ref_give_back(f, (unsigned char *)d + stored - part, part);
	return stored / size;
}

static size_t ref_write(const void *s, size_t size, size_t n, FILE *f)
{
	return size ? stream_write(s, size * n, f) / size : 0;
}

static char *ref_gets(char *d, int size, FILE *f)
{
	if (size == 0)
		return d;
	char *p = d;
	int failed_before = ferror(f);
	for (; size > 1; size--) {
		int c = ref_getc(f);
		if (c == EOF) {
			*p = 0;
			if (p == d)
				return NULL;
			int error = (ferror(f) && !failed_before) || !feof(f);
			return error && ref_give_back(f, d, (size_t)(p - d)) ? NULL : d;
		}
		*p++ = (char)c;
		if (c == '\n')
			break;
	}
	*p = 0;
	return d;
}

static ssize_t ref_getdelim(char **line, size_t *size, int delimiter, FILE *f)
{
	if (!*line)
		*size = 0;
	int failed_before = f->failed;
	size_t length = 0;
	for (;;) {
		if (length + 2 > *size) {
			size_t grown = *size < 120 ? 120 : *size + *size / 2;
			char *bigger = realloc(*line, grown);
			if (!bigger) {
				f->failed = 1;
				ref_give_back(f, *line, length);
				return -1;
			}
			*line = bigger;
			*size = grown;
		}
		int c = ref_getc(f);
		if (c == EOF) {
			if (length == 0)
				return -1;
			if (((f->failed && !failed_before) || !f->at_end) && ref_give_back(f, *line, length))
				return -1;
			break;
		}
		(*line)[length++] = (char)c;
		if (c == (unsigned char)delimiter)
			break;
	}
	(*line)[length] = 0;
	return (ssize_t)length;
}

static int report(const char *what, long long x, long long y, const char *op)
{
	if (check_report(x == y, __FILE__, __LINE__, what))
		return 1;
	check_put("    step ");
	check_put_num(step);
	check_put(" (");
	check_put(op);
	check_put("): A ");
	check_put_num(x);
	check_put(", B ");
	check_put_num(y);
	check_put("\n");
	return 0;
}

/* Results, flags, errno and the stream's counts; nonzero when all agree. */
static int agree(long long ra, long long rb, int errno_a, int errno_b, const char *op)
{
	return report("results agree", ra, rb, op) &&
	       report("errno agrees", errno_a, errno_b, op) &&
	       report("end flags agree", a.f->at_end, b.f->at_end, op) &&
	       report("error flags agree", a.f->failed, b.f->failed, op) &&
	       report("unread counts agree", a.f->unread_count, b.f->unread_count, op) &&
	       report("pending counts agree", a.f->pending_count, b.f->pending_count, op) &&
	       report("read positions agree", a.f->read_pos - a.f->buffer, b.f->read_pos - b.f->buffer, op) &&
	       report("modes agree", a.f->buffer_mode, b.f->buffer_mode, op);
}

/* What the kernel holds: descriptor positions and whole files. */
static int kernel_agrees(const char *op)
{
	struct stat sa, sb;
	if (!report("descriptor positions agree", lseek(a.fd, 0, SEEK_CUR), lseek(b.fd, 0, SEEK_CUR), op) ||
	    !report("file status agrees", fstat(a.saved, &sa), fstat(b.saved, &sb), op) ||
	    !report("file lengths agree", sa.st_size, sb.st_size, op))
		return 0;
	for (off_t at = 0; at < sa.st_size; at += sizeof file_a) {
		ssize_t na = pread(a.saved, file_a, sizeof file_a, at);
		ssize_t nb = pread(b.saved, file_b, sizeof file_b, at);
		if (!report("file reads agree", na, nb, op) ||
		    !report("files agree", na > 0 ? memcmp(file_a, file_b, (size_t)na) : 0, 0, op))
			return 0;
	}
	return 1;
}

#define BOTH(result_a, call_a, result_b, call_b) do { \
	errno = 0; result_a = call_a; errno_a = errno; \
	errno = 0; result_b = call_b; errno_b = errno; } while (0)

/* One step; zero when the two sides parted. */
static int one_step(void)
{
	static const size_t sizes[] = {1, 2, 3, 4, 5, 8, 100, 1000, 4096, 16384};
	static const int line_sizes[] = {-3, 0, 1, 2, 3, 5, 10, 80, 200, 1000, 16383, 16384, 17000, DATA};
	static const int modes[] = {_IOFBF, _IOLBF, _IONBF};
	FILE *in = stdin, *out = stdout;
	long long ra, rb;
	int errno_a, errno_b;
	unsigned what = rnd(25), k, many = rnd(8) ? 1 + rnd(40) : 1 + rnd(20000);
	const char *op = "";

	if (what < 5) {
		op = "fgetc, getc, getchar";
		for (k = 0; k < many; k++) {
			unsigned form = rnd(3);
			stdin = a.f;
			BOTH(ra, form == 0 ? fgetc(a.f) : form == 1 ? getc(a.f) : getchar(), rb, ref_getc(b.f));
			stdin = in;
			if (!agree(ra, rb, errno_a, errno_b, op))
				return 0;
			/* Each further call would try the kernel again, and answer alike. */
			if (ra == EOF)
				break;
		}
	} else if (what < 10) {
		op = "fputc, putc, putchar";
		for (k = 0; k < many; k++) {
			int c = some_byte() + (rnd(4) ? 0 : 0x300), form = rnd(3);
			stdout = a.f;
			BOTH(ra, form == 0 ? fputc(c, a.f) : form == 1 ? putc(c, a.f) : putchar(c), rb, ref_putc(c, b.f));
			stdout = out;
			if (!agree(ra, rb, errno_a, errno_b, op))
				return 0;
			if (ra == EOF || (a.f->buffer_mode == mode_unbuffered && k > 40))
				break;
		}
	} else if (what < 12) {
		op = "fread";
		size_t size = sizes[rnd(sizeof sizes / sizeof sizes[0])], n = rnd(DATA / size + 1);
		if (rnd(2))
			n = rnd(4);
		memset(a.data, 0xa5, DATA);
		memset(b.data, 0xa5, DATA);
		BOTH(ra, (long long)fread(a.data, size, n, a.f), rb, (long long)ref_read(b.data, size, n, b.f));
		if (!agree(ra, rb, errno_a, errno_b, op) || !report("stored bytes agree", memcmp(a.data, b.data, DATA), 0, op))
			return 0;
	} else if (what < 14) {
		op = "fwrite";
		size_t size = sizes[rnd(sizeof sizes / sizeof sizes[0])], n = rnd(DATA / size + 1);
		if (rnd(4))
			n = rnd(4);
		for (k = 0; k < size * n; k++)
			a.data[k] = b.data[k] = (unsigned char)some_byte();
		BOTH(ra, (long long)fwrite(a.data, size, n, a.f), rb, (long long)ref_write(b.data, size, n, b.f));
		if (!agree(ra, rb, errno_a, errno_b, op))
			return 0;
	} else if (what < 17) {
		op = "fgets";
		int size = line_sizes[rnd(sizeof line_sizes / sizeof line_sizes[0])];
		memset(a.line, '#', DATA);
		memset(b.line, '#', DATA);
		char *got_a, *got_b;
		BOTH(got_a, fgets(a.line, size, a.f), got_b, ref_gets(b.line, size, b.f));
		if (!agree(got_a ? got_a - a.line : -1, got_b ? got_b - b.line : -1, errno_a, errno_b, op) ||
		    !report("stored lines agree", memcmp(a.line, b.line, DATA), 0, op))
			return 0;
	} else if (what < 19) {
		op = "ungetc";
		int c = rnd(8) ? some_byte() : EOF;
		BOTH(ra, ungetc(c, a.f), rb, ungetc(c, b.f));
		if (!agree(ra, rb, errno_a, errno_b, op))
			return 0;
	} else if (what == 19) {
		op = "fseeko";
		int whence = (int)rnd(3);
		off_t offset = whence != SEEK_CUR ? (off_t)rnd(50000) - (whence == SEEK_END ? 40000 : 0) : (off_t)rnd(400) - 200;
		BOTH(ra, fseeko(a.f, offset, whence), rb, fseeko(b.f, offset, whence));
		if (!agree(ra, rb, errno_a, errno_b, op))
			return 0;
	} else if (what == 20) {
		op = "fflush";
		BOTH(ra, fflush(a.f), rb, fflush(b.f));
		if (!agree(ra, rb, errno_a, errno_b, op))
			return 0;
	} else if (what == 21) {
		op = "setvbuf";
		int mode = modes[rnd(3)];
		BOTH(ra, setvbuf(a.f, NULL, mode, 0), rb, setvbuf(b.f, NULL, mode, 0));
		if (!agree(ra, rb, errno_a, errno_b, op))
			return 0;
	} else if (what == 22) {
		/* A descriptor that fails both reads and writes stands in for the file, or the file
		   comes back. */
		op = broken ? "mend" : "break";
		broken = !broken;
		dup2(broken ? full_fd : a.saved, a.fd);
		dup2(broken ? full_fd : b.saved, b.fd);
	} else if (what == 23) {
		op = "getdelim";
		int delimiter = rnd(2) ? '\n' : (int)rnd(256);
		BOTH(ra, getdelim(&record_a, &room_a, delimiter, a.f), rb, ref_getdelim(&record_b, &room_b, delimiter, b.f));
		if (!agree(ra, rb, errno_a, errno_b, op) || !report("sizes agree", room_a, room_b, op) ||
		    !report("records agree", ra < 0 ? 0 : memcmp(record_a, record_b, (size_t)ra + 1), 0, op))
			return 0;
	} else {
		op = "clearerr, ftello";
		if (rnd(2)) {
			clearerr(a.f);
			clearerr(b.f);
		}
		BOTH(ra, ftello(a.f), rb, ftello(b.f));
		if (!agree(ra, rb, errno_a, errno_b, op))
			return 0;
	}
	/* A broken descriptor stays so for a few steps only. */
	if (broken && rnd(3) == 0) {
		broken = 0;
		dup2(a.saved, a.fd);
		dup2(b.saved, b.fd);
	}
	return kernel_agrees(op);
}

static void open_side(struct side *s, const char *name, const unsigned char *content, size_t length)
{
	snprintf(s->path, sizeof s->path, "/tmp/ember-byte-paths-%d-%s", getpid(), name);
	int fd = open(s->path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	write(fd, content, length);
	close(fd);
	s->f = fopen(s->path, "r+");
	s->fd = fileno(s->f);
	s->saved = dup(s->fd);
}

static void close_side(struct side *s)
{
	dup2(s->saved, s->fd);
	close(s->saved);
	fclose(s->f);
	unlink(s->path);
}

int main(void)
{
	static unsigned char content[40000];
	/* Open for writing only, it fails reads (EBADF) and writes (ENOSPC). */
	full_fd = open("/dev/full", O_WRONLY);
	CHECK(full_fd >= 0);
	for (unsigned run = 0; run < 12; run++) {
		seed = run * 977 + 1;
		size_t length = run % 3 == 0 ? rnd(40) : rnd(sizeof content);
		for (size_t i = 0; i < length; i++)
			content[i] = (unsigned char)some_byte();
		open_side(&a, "a", content, length);
		open_side(&b, "b", content, length);
		/* Both sides start alike, in a mode the run picks. */
		int mode = run % 3 == 1 ? _IOLBF : run % 3 == 2 ? _IONBF : _IOFBF;
		setvbuf(a.f, NULL, mode, 0);
		setvbuf(b.f, NULL, mode, 0);
		broken = 0;
		for (step = 0; step < 400; step++)
			if (!one_step())
				break;
		close_side(&a);
		close_side(&b);
		free(record_a);
		free(record_b);
		record_a = record_b = NULL;
	}
	close(full_fd);
	/* The script pairs up the descriptors of the two sides in the trace. */
	printf("a=%d\nb=%d\n", a.fd, b.fd);
	return check_done();
}
