// stream_core: the stream record, the list of streams, buffering, positioning and the flags.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include "check.h"
#include "../../stdio/stream.h"

static char path[64], other[64];

static void put_file(const char *p, const char *text)
{
	int fd = open(p, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	write(fd, text, strlen(text));
	close(fd);
}

// The whole content of a file (at most 63 bytes), as text.
static const char *file_text(const char *p)
{
	static char text[64];
	int fd = open(p, O_RDONLY);
	ssize_t n = read(fd, text, sizeof text - 1);
	close(fd);
	text[n < 0 ? 0 : n] = 0;
	return text;
}

static void creation_and_modes(void)
{
	errno = 0;
	FILE *f = fopen(path, "w+");
	CHECK(f != NULL);
	CHECK_INT(errno, 0);
	CHECK_INT(f->buffer_mode, mode_full);
	CHECK_INT(f->buffer_size, 16384);
	CHECK(f->buffer == (unsigned char *)(f + 1));
	CHECK(f->read_pos == f->buffer);
	CHECK_INT(f->unread_count + f->pending_count + f->at_end + f->failed, 0);
	fclose(f);

	int p[2];
	pipe(p);
	f = fdopen(p[1], "w");
	CHECK_INT(fileno(f), p[1]);
	CHECK_INT(f->buffer_mode, mode_full);
	fclose(f);
	close(p[0]);

	f = fopen("/dev/ptmx", "r+");
	CHECK(f != NULL);
	if (f) {
		CHECK_INT(f->buffer_mode, mode_line);
		fclose(f);
	}

	// stdin and stdout ask whether they are terminals at their first write, not at start-up.
	CHECK_INT(stderr->buffer_mode, mode_unbuffered);
	CHECK_INT(stdout->buffer_mode, mode_probe);
	CHECK_INT(stdin->buffer_mode, mode_probe);
	CHECK_INT(fileno(stdin) + 10 * fileno(stdout) + 100 * fileno(stderr), 210);
	int saved = dup(1), ends[2];
	CHECK_INT(pipe(ends), 0);
	dup2(ends[1], 1);
	errno = 0;
	CHECK_INT(putchar('x'), 'x');
	CHECK_INT(errno, 0);
	CHECK_INT(stdout->buffer_mode, mode_full);
	CHECK_INT(stdout->pending_count, 1);
	CHECK_INT(fflush(stdout), 0);
	char got = 0;
	CHECK_INT(read(ends[0], &got, 1), 1);
	CHECK_INT(got, 'x');
	dup2(saved, 1);
	close(saved);
	close(ends[0]);
	close(ends[1]);
}

static void list_order(void)
{
	stream *anchor = &ember::stream_list_anchor;
	FILE *a = fopen(path, "w"), *b = fopen(path, "w"), *c = fopen(path, "w");
	FILE *want[] = {c, b, a, stderr, stdout, stdin};
	stream *s = anchor->forward_link;
	for (FILE *w : want) {
		CHECK(s == w);
		CHECK(s->forward_link->back_link == s);
		s = s->forward_link;
	}
	CHECK(s == anchor);

	fclose(b);
	CHECK(anchor->forward_link == c && c->forward_link == a && a->back_link == c);
	fclose(c);
	fclose(a);
	CHECK(anchor->forward_link == stderr && stderr->back_link == anchor);
	CHECK(anchor->back_link == stdin && stdin->forward_link == anchor);
}

static void reading_and_positions(void)
{
	put_file(path, "0123456789");
	FILE *f = fopen(path, "r");
	CHECK_INT(ungetc('x', f), EOF);

	// Handing buffered input back puts the descriptor where the program stopped reading.
	CHECK_INT(fgetc(f), '0');
	CHECK_INT(fgetc(f), '1');
	CHECK_INT(fgetc(f), '2');
	CHECK_INT(ftello(f), 3);
	CHECK_INT(fflush(f), 0);
	CHECK_INT(f->unread_count, 0);
	CHECK_INT(lseek(fileno(f), 0, SEEK_CUR), 3);
	CHECK_INT(fgetc(f), '3');

	CHECK_INT(fseeko(f, 0, SEEK_CUR), 0);
	CHECK_INT(ftello(f), 4);
	CHECK_INT(f->unread_count, 0);
	CHECK_INT(lseek(fileno(f), 0, SEEK_CUR), 4);
	CHECK_INT(fseeko(f, 2, SEEK_CUR), 0);
	CHECK_INT(fgetc(f), '6');
	CHECK_INT(fseeko(f, -2, SEEK_END), 0);
	CHECK_INT(fgetc(f), '8');
	CHECK_INT(fgetc(f), '9');
	CHECK_INT(fgetc(f), EOF);
	CHECK(feof(f));
	CHECK(!ferror(f));
	CHECK_INT(fseeko(f, 1, SEEK_SET), 0);
	CHECK(!feof(f));
	CHECK_INT(fgetc(f), '1');
	CHECK_INT(fseeko(f, -5, SEEK_SET), -1);
	CHECK(ferror(f));
	CHECK_INT(fgetc(f), '2');

	// Elements are whole or not counted.
	char got[13];
	memset(got, '.', sizeof got);
	rewind(f);
	CHECK_INT(fread(got, 0, 3, f), 0);
	CHECK_INT(fread(got, 4, 0, f), 0);
	CHECK_INT(fread(got, 1, 0, f), 0);
	CHECK_INT(fread(got, 4, 3, f), 2);
	CHECK(!memcmp(got, "0123456789..", 12));
	CHECK(feof(f));
	fclose(f);

	// A request of a whole buffer or more never goes through the buffer.
	static char big[20000];
	int fd = open(path, O_WRONLY | O_TRUNC);
	CHECK_INT(write(fd, big, sizeof big), sizeof big);
	close(fd);
	f = fopen(path, "r");
	CHECK_INT(fread(big, 1, sizeof big, f), sizeof big);
	CHECK(f->read_pos == f->buffer);
	CHECK_INT(f->unread_count, 0);
	CHECK_INT(fgetc(f), EOF);
	fclose(f);
}

static void writing_and_flushing(void)
{
	FILE *f = fopen(path, "w");
	CHECK_INT(fwrite("hello", 1, 5, f), 5);
	CHECK_INT(f->pending_count, 5);
	CHECK_INT(ftello(f), 5);
	CHECK_INT(fwrite("abcdef", 2, 3, f), 3);
	CHECK_INT(fwrite("abcdef", 0, 3, f), 0);
	CHECK_STR(file_text(path), "");
	CHECK_INT(fflush(f), 0);
	CHECK_STR(file_text(path), "helloabcdef");
	CHECK_INT(ftello(f), 11);
	fclose(f);

	// A failed flush keeps its bytes, and a later one writes them once, ahead of newer ones.
	f = fopen(path, "w");
	int fd = fileno(f), saved = dup(fd);
	put_file(other, "");
	int read_only = open(other, O_RDONLY);
	CHECK_INT(fwrite("abc", 1, 3, f), 3);
	dup2(read_only, fd);
	CHECK_INT(fflush(f), -1);
	CHECK_INT(errno, EBADF);
	CHECK(ferror(f));
	CHECK_INT(f->pending_count, 3);
	CHECK_INT(fwrite("def", 1, 3, f), 3);
	dup2(saved, fd);
	CHECK_INT(fflush(f), 0);
	CHECK_INT(fflush(f), 0);
	CHECK_STR(file_text(path), "abcdef");

	// Reading never overwrites output that cannot be written.
	CHECK_INT(fwrite("g", 1, 1, f), 1);
	dup2(read_only, fd);
	CHECK_INT(fgetc(f), EOF);
	CHECK(!feof(f));
	CHECK_INT(f->pending_count, 1);
	CHECK_INT(f->unread_count, 0);
	dup2(saved, fd);
	fclose(f);
	CHECK_STR(file_text(path), "abcdefg");

	// Flushing all streams tries every one and reports any failure.
	FILE *good = fopen(path, "w");
	FILE *bad = fdopen(read_only, "r");
	fwrite("zz", 1, 2, bad);
	fwrite("fine", 1, 4, good);
	CHECK_INT(fflush(NULL), -1);
	CHECK_STR(file_text(path), "fine");
	CHECK(ferror(bad));
	CHECK(!ferror(good));
	CHECK_INT(bad->pending_count, 2);
	// Its two pending bytes can never be written, and closing says so.
	CHECK_INT(fclose(bad), EOF);
	CHECK_INT(fflush(NULL), 0);
	fclose(good);

	// A stream holding input on a pipe cannot hand it back, so it takes no output.
	int p[2];
	pipe(p);
	write(p[1], "xyz", 3);
	f = fdopen(p[0], "r");
	CHECK_INT(fgetc(f), 'x');
	// Flushing all streams passes over buffered input, so the pipe is not even tried.
	CHECK_INT(fflush(NULL), 0);
	CHECK(!ferror(f));
	CHECK_INT(f->unread_count, 2);
	CHECK_INT(fwrite("w", 1, 1, f), 0);
	CHECK(ferror(f));
	CHECK_INT(errno, ESPIPE);
	CHECK_INT(fflush(f), -1);
	CHECK_INT(fgetc(f), 'y');
	// Telling the position is a seek too: its failure sets the error flag.
	clearerr(f);
	errno = 0;
	CHECK_INT(ftello(f), -1);
	CHECK(ferror(f));
	CHECK_INT(errno, ESPIPE);

	// clearerr clears both flags; rewind clears the error flag only when its seek worked.
	close(p[1]);
	CHECK_INT(fgetc(f), 'z');
	CHECK_INT(fgetc(f), EOF);
	CHECK(feof(f) && ferror(f));
	rewind(f);
	CHECK(ferror(f));
	clearerr(f);
	CHECK(!feof(f) && !ferror(f));
	fclose(f);

	f = fopen(path, "r");
	fseeko(f, -1, SEEK_SET);
	while (fgetc(f) != EOF)
		;
	CHECK(feof(f) && ferror(f));
	rewind(f);
	CHECK(!feof(f) && !ferror(f));
	CHECK_INT(fgetc(f), 'f');

	// With no output pending, fclose reports the close.
	close(fileno(f));
	errno = 0;
	CHECK_INT(fclose(f), -1);
	CHECK_INT(errno, EBADF);
	close(saved);
}

int main(void)
{
	snprintf(path, sizeof path, "/tmp/ember-stdio-%d-a", getpid());
	snprintf(other, sizeof other, "/tmp/ember-stdio-%d-b", getpid());
	creation_and_modes();
	list_order();
	reading_and_positions();
	writing_and_flushing();
	unlink(path);
	unlink(other);
	return check_done();
}
