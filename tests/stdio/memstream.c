/* memstream: streams over memory. fmemopen reads and writes a fixed buffer (the caller's or its
   own), starting where its mode says, keeping the contents terminated while there is room and
   refusing bytes past the end; open_memstream grows a buffer and hands it to the caller at
   every flush. */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "check.h"

static void check_fixed_writes(void)
{
	/* Mode, the buffer before (its size is the text's length), what to write, the result of
	   the flush, the buffer after, and the position after. */
	static const struct {
		const char *mode, *before, *text;
		int flush;
		const char *after;
		long position;
	} cases[] = {
		{"w", "xxxxxxxxxxxxxxx", "hello", 0, "hello\0xxxxxxxxx", 5},
		{"w+", "xxxxxxxx", "0123456789", EOF, "01234567", 8},
		{"w", "xxxx", "abcd", 0, "abcd", 4},
		{"a", "ab\0xxxxx", "cd", 0, "abcd\0xxx", 4},
		{"a+", "abcdefgh", "ij", EOF, "abcdefgh", 8},
		{"r+", "abcdefgh", "XY", 0, "XYcdefgh", 2},
		{"r", "abcdefgh", "XY", EOF, "abcdefgh", 0},
	};
	for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		char buffer[32];
		size_t size = strlen(cases[i].after);
		if (size < 8)
			size = 8;
		if (cases[i].mode[0] == 'w' || cases[i].mode[1] == '+')
			size = strlen(cases[i].before);
		memcpy(buffer, cases[i].before, size);
		FILE *f = fmemopen(buffer, size, cases[i].mode);
		CHECK(f != NULL);
		if (!f)
			continue;
		CHECK_INT(fputs(cases[i].text, f), strlen(cases[i].text));
		errno = 0;
		CHECK_INT(fflush(f), cases[i].flush);
		if (cases[i].flush)
			CHECK_INT(errno, cases[i].mode[0] == 'r' ? EBADF : ENOSPC);
		CHECK(!memcmp(buffer, cases[i].after, size));
		if (cases[i].flush == 0)
			CHECK_INT(ftell(f), cases[i].position);
		fclose(f);
	}
}

static void check_fixed_reads(void)
{
	/* The size decides the end, not a zero byte. */
	char text[] = "ab\0cd";
	FILE *f = fmemopen(text, 5, "r");
	char got[8];
	CHECK_INT(fread(got, 1, 8, f), 5);
	CHECK(!memcmp(got, "ab\0cd", 5));
	CHECK(feof(f));
	CHECK_INT(fgetc(f), EOF);
	/* Positions within the size, both ends included; outside, EINVAL. */
	static const struct { long offset; int whence, result; long position; } seeks[] = {
		{0, SEEK_SET, 0, 0}, {5, SEEK_SET, 0, 5}, {6, SEEK_SET, -1, 5},
		{-1, SEEK_END, 0, 4}, {-5, SEEK_CUR, -1, 4}, {-4, SEEK_CUR, 0, 0}, {-1, SEEK_SET, -1, 0},
	};
	for (unsigned i = 0; i < sizeof seeks / sizeof seeks[0]; i++) {
		errno = 0;
		CHECK_INT(fseek(f, seeks[i].offset, seeks[i].whence), seeks[i].result);
		CHECK_INT(errno, seeks[i].result ? EINVAL : 0);
		CHECK_INT(ftell(f), seeks[i].position);
	}
	CHECK_INT(fgetc(f), 'a');
	CHECK_INT(ungetc('z', f), 'z');
	CHECK_INT(fgetc(f), 'z');
	CHECK_INT(fgetc(f), 'b');
	fclose(f);

	/* A buffer of its own, written, then read back. */
	f = fmemopen(NULL, 10, "w+");
	CHECK(f != NULL);
	CHECK_INT(fprintf(f, "%d-%s", 42, "ok"), 5);
	rewind(f);
	char line[16];
	CHECK_STR(fgets(line, sizeof line, f), "42-ok");
	fclose(f);

	/* A size of 0, or a mode of nothing known, is refused. */
	static const struct { size_t size; const char *mode; } bad[] = {{0, "r"}, {4, "q"}, {4, ""}};
	for (unsigned i = 0; i < sizeof bad / sizeof bad[0]; i++) {
		errno = 0;
		CHECK(fmemopen(text, bad[i].size, bad[i].mode) == NULL);
		CHECK_INT(errno, EINVAL);
	}
}

static void check_growing(void)
{
	char *data = (char *)1;
	size_t size = 99;
	FILE *f = open_memstream(&data, &size);
	CHECK(f != NULL);
	CHECK(data != NULL && data[0] == 0);
	CHECK_INT(size, 0);

	CHECK_INT(fprintf(f, "%s=%d;", "a", 1), 4);
	CHECK_INT(fflush(f), 0);
	CHECK_STR(data, "a=1;");
	CHECK_INT(size, 4);

	/* Far past the first allocation and the stream's buffer. */
	for (int i = 0; i < 20000; i++)
		fputs("0123456789", f);
	CHECK_INT(fflush(f), 0);
	CHECK_INT(size, 4 + 200000);
	CHECK(data[4] == '0' && data[size - 1] == '9' && data[size] == 0);
	CHECK_INT(ftell(f), 200004);

	/* A write past the end leaves zeros in the gap. */
	CHECK_INT(fseek(f, 200010, SEEK_SET), 0);
	CHECK_INT(fputc('!', f), '!');
	CHECK_INT(fclose(f), 0);
	CHECK_INT(size, 200011);
	CHECK(data[200004] == 0 && data[200009] == 0 && data[200010] == '!' && data[200011] == 0);
	free(data);

	/* Nothing written: an empty, terminated buffer the caller frees. */
	f = open_memstream(&data, &size);
	CHECK_INT(fclose(f), 0);
	CHECK_STR(data, "");
	CHECK_INT(size, 0);
	free(data);

	errno = 0;
	CHECK(open_memstream(NULL, &size) == NULL);
	CHECK_INT(errno, EINVAL);
}

int main(void)
{
	check_fixed_writes();
	check_fixed_reads();
	check_growing();
	return check_done();
}
