/* stream_functions: the line, character and formatted functions over streams. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include "check.h"

static char path[64];
static char big[40001];

static void put_file(const char *text)
{
	int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	write(fd, text, strlen(text));
	close(fd);
}

/* Points descriptor 2 at the emptied file. */
static void stderr_to_file(void)
{
	put_file("");
	int fd = open(path, O_WRONLY);
	if (fd != 2) {
		dup2(fd, 2);
		close(fd);
	}
}

/* The content of the file (at most 131071 bytes) and its length. */
static const char *file_text(int *length)
{
	static char text[131072];
	int fd = open(path, O_RDONLY), n = 0;
	ssize_t r;
	while ((r = read(fd, text + n, sizeof text - 1 - n)) > 0)
		n += r;
	close(fd);
	text[n] = 0;
	if (length)
		*length = n;
	return text;
}

static const struct {
	const char *input;
	int size;
	const char *first;   /* stored by the first call; NULL result when it starts with '!' */
	const char *second;  /* stored by the second call, same convention */
} fgets_cases[] = {
	{"ab\ncd", 10, "ab\n", "cd"},
	{"x", 10, "x", "!"},
	{"xy", 2, "x", "y"},
	{"abcde\n", 3, "ab", "cd"},
	{"abcde\n", 7, "abcde\n", "!"},
	{"ab\n", 1, "", ""},
	{"ab\n", -4, "", ""},
	{"", 5, "!", "!"},
	{"\n\n", 2, "\n", "\n"},
};

static off_t file_length(void)
{
	struct stat st;
	return stat(path, &st) ? -1 : st.st_size;
}

static void check_fgets(void)
{
	for (size_t i = 0; i < sizeof fgets_cases / sizeof fgets_cases[0]; i++) {
		put_file(fgets_cases[i].input);
		FILE *f = fopen(path, "r");
		const char *want[2] = {fgets_cases[i].first, fgets_cases[i].second};
		for (int call = 0; call < 2; call++) {
			char line[16];
			memset(line, '#', sizeof line);
			char *got = fgets(line, fgets_cases[i].size, f);
			int null = want[call][0] == '!';
			CHECK(got == (null ? NULL : line));
			CHECK_STR(line, want[call] + null);
		}
		fclose(f);
	}

	put_file("ab\ncd");
	FILE *f = fopen(path, "r");
	char line[4] = "xyz";
	CHECK(fgets(line, 0, f) == line);
	CHECK_STR(line, "xyz");
	CHECK(fgets(line, 4, f) == line);
	CHECK_STR(line, "ab\n");
	/* The last line has no newline: it still comes back, and only then does the end show. */
	CHECK(fgets(line, 4, f) == line);
	CHECK_STR(line, "cd");
	CHECK(feof(f));
	CHECK(fgets(line, 4, f) == NULL);
	CHECK_STR(line, "");
	CHECK(!ferror(f));
	fclose(f);

	/* The usual loop sees every line of a file that does not end in a newline. */
	put_file("one\ntwo\nthree");
	f = fopen(path, "r");
	char all[32] = "", *end = all;
	int lines = 0;
	while (fgets(end, 8, f)) {
		end += strlen(end);
		lines++;
	}
	CHECK_INT(lines, 3);
	CHECK_STR(all, "one\ntwo\nthree");
	fclose(f);
}

/* fputs and puts answer EOF when the stream could not take the whole text. */
static void check_refused_text(void)
{
	static char text[20001];
	memset(text, 't', sizeof text - 1);
	FILE *f = fopen("/dev/full", "w"), *out = stdout;
	CHECK(f != NULL);
	if (!f)
		return;
	/* A text of a whole buffer goes straight to the descriptor, which refuses it. */
	CHECK_INT(fputs(text, f), EOF);
	CHECK(ferror(f));
	CHECK_INT(errno, ENOSPC);
	/* A full buffer that cannot be flushed takes nothing more. */
	clearerr(f);
	text[16384] = 0;
	CHECK_INT(fwrite(text, 1, 16383, f), 16383);
	CHECK_INT(fputs("u", f), 1);
	CHECK_INT(fputs("v", f), EOF);
	stdout = f;
	CHECK_INT(puts("w"), EOF);
	CHECK_INT(puts(""), EOF);
	stdout = out;
	CHECK_INT(fclose(f), EOF);
}

static void check_characters(void)
{
	FILE *f = fopen(path, "w+"), *out = stdout, *in = stdin;
	CHECK_INT(fputc(0x141, f), 0x41);
	CHECK_INT(putc(-1, f), 0xff);
	CHECK_INT(fputs("", f), 0);
	CHECK_INT(fputs("bc", f), 2);
	stdout = f;
	CHECK_INT(putchar('d'), 'd');
	CHECK_INT(puts(""), 1);
	CHECK_INT(puts("ef"), 1);
	stdout = out;
	fflush(f);
	CHECK_STR(file_text(NULL), "A\xff" "bcd\nef\n");

	rewind(f);
	stdin = f;
	CHECK_INT(getchar(), 'A');
	CHECK_INT(getc(f), 0xff);
	stdin = in;
	fclose(f);
}

/* The byte functions against what the file holds after each call, in every buffering mode. */
static void check_byte_buffering(void)
{
	static const struct {
		int mode;
		const char *put;     /* bytes put one at a time */
		const char *seen;    /* what the file holds after each, one text per byte */
	} cases[] = {
		{_IOLBF, "ab\nc\n", "||ab\n|ab\n|ab\nc\n"},
		{_IONBF, "ab\nc", "a|ab|ab\n|ab\nc"},
		{_IOFBF, "ab\nc", "||||"},
	};
	for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		FILE *f = fopen(path, "w"), *out = stdout;
		CHECK_INT(setvbuf(f, NULL, cases[i].mode, 0), 0);
		const char *seen = cases[i].seen;
		for (const char *p = cases[i].put; *p; p++) {
			int form = (int)(p - cases[i].put) % 3;
			stdout = f;
			int got = form == 0 ? fputc(*p, f) : form == 1 ? putc(*p, f) : putchar(*p);
			stdout = out;
			CHECK_INT(got, (unsigned char)*p);
			const char *end = strchr(seen, '|');
			if (!end)
				end = seen + strlen(seen);
			char want[16];
			memcpy(want, seen, (size_t)(end - seen));
			want[end - seen] = 0;
			CHECK_STR(file_text(NULL), want);
			seen = *end ? end + 1 : end;
		}
		CHECK_INT(fclose(f), 0);
		CHECK_STR(file_text(NULL), cases[i].put);
	}

	/* A full buffer is written only when one more byte comes. */
	FILE *f = fopen(path, "w");
	int bad = 0;
	for (int i = 0; i < 16384; i++)
		bad += fputc('a' + i % 26, f) != 'a' + i % 26;
	CHECK_INT(bad, 0);
	CHECK_INT(file_length(), 0);
	CHECK_INT(fputc('!', f), '!');
	CHECK_INT(file_length(), 16384);
	CHECK_INT(ftello(f), 16385);
	/* A small fwrite that does not fit fills the buffer, writes it and keeps the rest. */
	for (int i = 0; i < 16379; i++)
		putc('b', f);
	CHECK_INT(fwrite("0123456789", 2, 5, f), 5);
	CHECK_INT(file_length(), 32768);
	CHECK_INT(ftello(f), 32774);
	/* One that just fits stays in the buffer. */
	memset(big, 'c', 16378);
	CHECK_INT(fwrite(big, 1, 16378, f), 16378);
	CHECK_INT(file_length(), 32768);
	CHECK_INT(fclose(f), 0);
	CHECK_INT(file_length(), 16384 * 3);
	static const struct { int at; char c; } bytes[] = {
		{16383, 'a' + 16383 % 26}, {16384, '!'}, {32764, '0'}, {32767, '3'}, {32768, '4'}, {32773, '9'},
		{32774, 'c'}, {49151, 'c'},
	};
	int fd = open(path, O_RDONLY);
	for (size_t i = 0; i < sizeof bytes / sizeof bytes[0]; i++) {
		char c = 0;
		pread(fd, &c, 1, bytes[i].at);
		CHECK_INT(c, bytes[i].c);
	}
	close(fd);
}

/* Mixed byte, block and line calls on one stream see one sequence of bytes and positions. */
static void check_interleaving(void)
{
	put_file("0123456789\nabc\n");
	FILE *f = fopen(path, "r+");
	char line[16];
	CHECK_INT(fgetc(f), '0');
	CHECK_INT(getc(f), '1');
	/* Output on a stream holding input first hands the input back. */
	CHECK_INT(fputc('X', f), 'X');
	CHECK_INT(ungetc('u', f), EOF);
	CHECK_INT(fwrite("YZ", 1, 2, f), 2);
	CHECK_INT(ftello(f), 5);
	CHECK_INT(fgetc(f), '5');
	CHECK_STR(file_text(NULL), "01XYZ56789\nabc\n");
	CHECK_INT(ungetc('4', f), '4');
	CHECK_INT(ungetc('\n', f), '\n');
	CHECK(fgets(line, sizeof line, f) == line);
	CHECK_STR(line, "\n");
	CHECK(fgets(line, 4, f) == line);
	CHECK_STR(line, "467");
	CHECK_INT(fread(line, 2, 2, f), 2);
	CHECK(!memcmp(line, "89\na", 4));
	CHECK_INT(ftello(f), 12);
	CHECK_INT(fseek(f, -3, SEEK_CUR), 0);
	CHECK_INT(getc(f), '9');
	CHECK_INT(fwrite("\n", 1, 1, f), 1);
	CHECK_INT(fputc('d', f), 'd');
	CHECK_INT(fflush(f), 0);
	CHECK_STR(file_text(NULL), "01XYZ56789\ndbc\n");
	CHECK(fgets(line, sizeof line, f) == line);
	CHECK_STR(line, "bc\n");
	CHECK_INT(fclose(f), 0);
}

/* Reading on after the end tries the descriptor again; a read error shows in the flags. */
static void check_after_end_and_errors(void)
{
	put_file("ab");
	FILE *f = fopen(path, "r");
	char line[8], block[4];
	CHECK_INT(fgetc(f), 'a');
	CHECK_INT(fgetc(f), 'b');
	CHECK_INT(fgetc(f), EOF);
	CHECK(feof(f) && !ferror(f));
	CHECK_INT(fread(block, 1, 4, f), 0);
	int fd = open(path, O_WRONLY | O_APPEND);
	write(fd, "cd\nef", 5);
	/* The end flag stays until cleared, but the bytes that came are read. */
	CHECK_INT(getc(f), 'c');
	CHECK(feof(f));
	CHECK(fgets(line, sizeof line, f) == line);
	CHECK_STR(line, "d\n");
	CHECK_INT(fread(block, 1, 4, f), 2);
	CHECK(!memcmp(block, "ef", 2));
	write(fd, "g", 1);
	close(fd);
	CHECK(fgets(line, sizeof line, f) == line);
	CHECK_STR(line, "g");
	CHECK(fgets(line, sizeof line, f) == NULL);
	fclose(f);

	/* A stream open for writing only cannot read. */
	f = fopen(path, "a");
	errno = 0;
	CHECK_INT(fgetc(f), EOF);
	CHECK(ferror(f) && !feof(f));
	CHECK_INT(errno, EBADF);
	clearerr(f);
	CHECK(fgets(line, sizeof line, f) == NULL);
	CHECK(ferror(f));
	clearerr(f);
	CHECK_INT(fread(block, 1, 1, f), 0);
	CHECK(ferror(f));
	/* A stream open for reading only cannot write, not even one byte; unbuffered, the
	   failure shows at once and the byte is not kept for later. */
	fclose(f);
	f = fopen(path, "r");
	CHECK_INT(setvbuf(f, NULL, _IONBF, 0), 0);
	errno = 0;
	CHECK_INT(fputc('x', f), EOF);
	CHECK(ferror(f));
	CHECK_INT(errno, EBADF);
	CHECK_INT(fclose(f), 0);

	/* A pipe holding input cannot hand it back, so it takes no byte. */
	int p[2];
	pipe(p);
	write(p[1], "xy", 2);
	f = fdopen(p[0], "r");
	CHECK_INT(fgetc(f), 'x');
	errno = 0;
	CHECK_INT(fputc('w', f), EOF);
	CHECK(ferror(f));
	CHECK_INT(errno, ESPIPE);
	CHECK_INT(fgetc(f), 'y');
	fclose(f);
	close(p[1]);
}

static void check_formatted(void)
{
	FILE *f = fopen(path, "w"), *out = stdout;
	int length;
	/* A text longer than the formatting buffer arrives whole, the arguments after the long
	   one included. */
	memset(big, 'q', sizeof big - 1);
	big[0] = '<';
	big[32766] = '>';
	big[39999] = ']';
	stdout = f;
	CHECK_INT(printf("%s", big), 40000);
	CHECK_INT(printf("%s", ""), 0);
	stdout = out;
	fflush(f);
	const char *text = file_text(&length);
	CHECK_INT(length, 40000);
	CHECK(text[0] == '<' && text[32766] == '>' && text[32767] == 'q' && text[39999] == ']');

	CHECK_INT(fprintf(f, "%d-%s|", -42, "x"), 6);
	fflush(f);
	CHECK(!memcmp(file_text(&length) + 40000, "-42-x|", 7));
	fclose(f);

	f = fopen(path, "w");
	big[32767] = 0;
	CHECK_INT(fprintf(f, "%s", big), 32767);
	CHECK_INT(fprintf(f, "%d%s%c%s", 7, big, '+', big), 65536);
	fflush(f);
	text = file_text(&length);
	CHECK_INT(length, 32767 + 65536);
	CHECK(text[32767] == '7' && text[32768] == '<' && text[32767 + 32768] == '+');
	CHECK(text[32767 + 32769] == '<' && text[length - 1] == '>');
	big[32767] = 'q';
	fclose(f);

	/* An unbuffered stream whose descriptor is not open reports the failure, and keeps
	   nothing of the text for later: the caller was told it was not written. */
	int saved = dup(2);
	close(2);
	errno = 0;
	int result = fprintf(stderr, "lost %d", 7);
	int error = errno;
	stderr_to_file();
	CHECK(result < 0);
	CHECK_INT(error, EBADF);
	CHECK(ferror(stderr));
	CHECK_INT(fflush(stderr), 0);
	CHECK_STR(file_text(NULL), "");

	/* perror writes the text, a colon and space, the message and a newline to stderr; with
	   no text or an empty one, the message and the newline alone. errno stays. */
	static const struct { const char *text; int error; const char *prefix; } lines[] = {
		{ "x", ENOENT, "x: " }, { "", EBADF, "" }, { NULL, EINVAL, "" },
		{ " ", ERANGE, " : " },
	};
	char want[512] = "";
	stderr_to_file();
	for (size_t i = 0; i < sizeof lines / sizeof lines[0]; i++) {
		errno = lines[i].error;
		perror(lines[i].text);
		CHECK_INT(errno, lines[i].error);
		size_t at = strlen(want);
		snprintf(want + at, sizeof want - at, "%s%s\n", lines[i].prefix,
		         strerror(lines[i].error));
	}
	dup2(saved, 2);
	close(saved);
	clearerr(stderr);
	CHECK_STR(file_text(NULL), want);
}

int main(void)
{
	snprintf(path, sizeof path, "/tmp/ember-stdio-%d-f", getpid());
	check_fgets();
	check_characters();
	check_byte_buffering();
	check_interleaving();
	check_after_end_and_errors();
	check_refused_text();
	check_formatted();
	unlink(path);
	return check_done();
}
