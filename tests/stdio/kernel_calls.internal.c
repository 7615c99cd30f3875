/* kernel_calls: stream operations whose kernel calls the sibling script reads in a trace.
   Each case reports the descriptors and addresses the script looks for on stdout as
   name=0xHEX lines, and most leave through _exit so that no flush at exit adds calls. */
#include <assert.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "check.h"
#include "../../stdio/stream.h"

/* Static so that its address is fixed and can be reported as "source"; at 20000 bytes it is larger
   than the 16384 bytes the putc_full case shows one buffer to hold. */
static unsigned char block[20000];

static void assert_in_t_c(int x);

static void say(const char *name, unsigned long value)
{
	/* The hex digits are built from the end of the array backwards, after the newline; the
	   do-while still gives one digit for 0. Example: 0x1f3 leaves p at "1f3\n". */
	char text[16], *p = text + sizeof text;
	*--p = '\n';
	do
		*--p = "0123456789abcdef"[value & 15];
	while (value >>= 4);
	/* Plain write calls on descriptor 1 keep these reports out of stdout's buffer. */
	write(1, name, strlen(name));
	write(1, "=0x", 3);
	write(1, p, (size_t)(text + sizeof text - p));
}

/* Any open failure ends the run with status 2 before a descriptor is reported. */
static FILE *open_traced(const char *path, const char *mode)
{
	FILE *f = fopen(path, mode);
	if (!f) {
		check_put("cannot open ");
		check_put(path);
		check_put("\n");
		_exit(2);
	}
	say("fd", (unsigned long)fileno(f));
	return f;
}

int main(int argc, char **argv)
{
	const char *name = argc > 1 ? argv[1] : "";
	const char *path = argc > 2 ? argv[2] : "";

	if (!strcmp(name, "line")) {
		FILE *f = open_traced("/dev/ptmx", "r+");
		CHECK_INT(f->buffer_mode, mode_line);
		/* On the line-buffered terminal, the write goes out through the newline and "def" stays
		   pending, hence 3. */
		CHECK_INT(fwrite("abc\ndef", 1, 7, f), 7);
		CHECK_INT(f->pending_count, 3);
	} else if (!strcmp(name, "big")) {
		FILE *f = open_traced(path, "w");
		say("source", (unsigned long)block);
		CHECK_INT(fwrite(block, 1, sizeof block, f), sizeof block);
		CHECK_INT(f->pending_count, 0);
	} else if (!strcmp(name, "big_pending")) {
		FILE *f = open_traced(path, "w");
		say("source", (unsigned long)block);
		CHECK_INT(fwrite("hello", 1, 5, f), 5);
		/* The 5 pending bytes plus 16384 more do not fit one buffer, so nothing is left pending. */
		CHECK_INT(fwrite(block, 1, 16384, f), 16384);
		CHECK_INT(f->pending_count, 0);
	} else if (!strcmp(name, "read1")) {
		unsigned char data[100], back[132];
		for (int i = 0; i < 100; i++)
			data[i] = (unsigned char)(i + 1);
		int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
		CHECK_INT(write(fd, data, sizeof data), sizeof data);
		close(fd);
		FILE *f = open_traced(path, "r");
		CHECK_INT(fgetc(f), 1);
		/* The first fgetc filled the buffer with all 100 bytes and took one, leaving 99. */
		CHECK_INT(f->unread_count, 99);
		CHECK_INT(ftello(f), 1);
		/* The 32 bytes of room and the consumed byte take pushback; nothing more does. */
		for (int i = 0; i < 33; i++)
			CHECK_INT(ungetc(200 + i, f), 200 + i);
		CHECK_INT(ungetc('x', f), EOF);
		/* 99 buffered bytes plus 33 pushed back make 132; the 34th push was refused. */
		CHECK_INT(f->unread_count, 132);
		CHECK_INT(fgetc(f), 232);
		/* Pushing back EOF fails and leaves the count at 131. */
		CHECK_INT(ungetc(EOF, f), EOF);
		CHECK_INT(f->unread_count, 131);
		CHECK_INT(ungetc(232, f), 232);
		CHECK_INT(fread(back, 1, sizeof back, f), sizeof back);
		/* Pushback comes back last in, first out: 232, 231 and so on down to 200. */
		for (int i = 0; i < 33; i++)
			CHECK_INT(back[i], 232 - i);
		CHECK(!memcmp(back + 33, data + 1, 99));
	} else if (!strcmp(name, "putc_line")) {
		FILE *f = open_traced("/dev/ptmx", "r+");
		CHECK_INT(f->buffer_mode, mode_line);
		for (const char *p = "ab\ncd"; *p; p++)
			CHECK_INT(fputc(*p, f), *p);
		CHECK_INT(f->pending_count, 2);
	} else if (!strcmp(name, "putc_unbuffered")) {
		FILE *f = open_traced(path, "w");
		CHECK_INT(setvbuf(f, NULL, _IONBF, 0), 0);
		CHECK_INT(putc('a', f), 'a');
		CHECK_INT(fputc('b', f), 'b');
		CHECK_INT(f->pending_count, 0);
	} else if (!strcmp(name, "putc_full")) {
		FILE *f = open_traced(path, "w");
		/* Bytes 0 to 16383 fill the buffer, which is written; byte 16384 is left pending. */
		for (int i = 0; i <= 16384; i++)
			fputc(i, f);
		CHECK_INT(f->pending_count, 1);
	} else if (!strcmp(name, "gets1")) {
		char line[8];
		int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
		memset(block, 'x', 100);
		block[3] = '\n';
		CHECK_INT(write(fd, block, 100), 100);
		close(fd);
		FILE *f = open_traced(path, "r");
		CHECK(fgets(line, sizeof line, f) == line);
		/* The newline at index 3 ends the first line after 4 bytes, leaving 96. */
		CHECK_INT(f->unread_count, 96);
		CHECK(fgets(line, sizeof line, f) == line);
		/* With no newline in reach, the 8-byte array takes 7 bytes, leaving 89. */
		CHECK_INT(f->unread_count, 89);
	} else if (!strcmp(name, "perror")) {
		/* "x: " is 3 bytes, then the message and a newline. */
		say("length", 3 + strlen(strerror(ENOENT)) + 1);
		errno = ENOENT;
		perror("x");
		CHECK(!ferror(stderr));
	} else if (!strcmp(name, "perror_null")) {
		say("length", strlen(strerror(EINVAL)) + 1);
		errno = EINVAL;
		perror(NULL);
		CHECK(!ferror(stderr));
	} else if (!strcmp(name, "read_no_flush")) {
		CHECK_INT(printf("abc"), 3);
		CHECK_INT(fgetc(stdin), EOF);
	} else if (!strcmp(name, "print_exit")) {
		printf("abc");
		return check_done();
	} else if (!strcmp(name, "print_abort")) {
		printf("abc");
		abort();
	} else if (!strcmp(name, "assert_line")) {
		stdout->buffer_mode = mode_line;
		assert_in_t_c(0);
	} else if (!strcmp(name, "assert_full")) {
		printf("pending");
		/* argc is never negative, so the assertion fails with "pending" still in stdout's buffer. */
		assert_in_t_c(argc < 0);
	} else {
		check_put("unknown case\n");
		_exit(2);
	}
	/* _exit skips the flush at exit, so the trace shows only the case's own calls. */
	_exit(check_done());
}

/* Last in the file: the line directive renames every line after it. */
static void assert_in_t_c(int x)
{
#line 12 "t.c"
	assert(x > 0);
}
