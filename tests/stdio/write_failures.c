/* write_failures: a write that fails is reported. On an unbuffered or line-buffered stream
   the flush inside the call decides: the byte functions return EOF, fwrite the elements that
   reached the descriptor, the formatted ones a negative value, and what was not written is not
   kept for later. A fully buffered stream reports a failed direct write, and fclose a failed
   last flush. */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "check.h"
#include "../kernel/scratch.h"

enum { FPUTC, FPUTS, FWRITE, FPRINTF, VFPRINTF, PRINTF };

static int v_printf(FILE *f, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int r = vfprintf(f, format, ap);
	va_end(ap);
	return r;
}

/* Makes the call; nonzero when it reported a failure as its kind of function does. */
static int failed_write(int op, FILE *f)
{
	switch (op) {
	case FPUTC: return fputc('\n', f) == EOF;
	case FPUTS: return fputs("ab\ncd", f) == EOF;
	case FWRITE: return fwrite("ab\ncd", 1, 5, f) == 0;
	case FPRINTF: return fprintf(f, "%s\n%d", "ab", 5) < 0;
	case VFPRINTF: return v_printf(f, "%s\n%d", "ab", 5) < 0;
	default: {
		FILE *out = stdout;
		stdout = f;
		int r = printf("%s\n%d", "ab", 5);
		stdout = out;
		return r < 0;
	}
	}
}

/* What the file at path holds, terminated. */
static const char *content(const char *path)
{
	static char text[256];
	int fd = open(path, O_RDONLY);
	ssize_t n = read(fd, text, sizeof text - 1);
	close(fd);
	text[n > 0 ? n : 0] = 0;
	return text;
}

static void check_flushing_streams(const char *path)
{
	static const struct { int mode; const char *before; } modes[] = {
		{_IONBF, ""}, {_IOLBF, ""}, {_IOLBF, "kept"},
	};
	for (unsigned m = 0; m < sizeof modes / sizeof modes[0]; m++)
		for (int device = 0; device < 2; device++)
			for (int op = FPUTC; op <= PRINTF; op++) {
				/* A full disk, or a pipe nobody reads. */
				int fd, p[2] = {-1, -1};
				if (device == 0) {
					fd = open("/dev/full", O_WRONLY);
				} else {
					pipe(p);
					close(p[0]);
					fd = p[1];
				}
				FILE *f = fdopen(fd, "w");
				setvbuf(f, NULL, modes[m].mode, 0);
				CHECK_INT(fputs(modes[m].before, f), strlen(modes[m].before));
				errno = 0;
				CHECK(failed_write(op, f));
				CHECK_INT(errno, device == 0 ? ENOSPC : EPIPE);
				CHECK(ferror(f));

				/* With a working descriptor, only what an earlier call was told it had
				   written comes out. */
				int file = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
				dup2(file, fd);
				close(file);
				clearerr(f);
				CHECK_INT(fflush(f), 0);
				CHECK_STR(content(path), modes[m].before);
				CHECK_INT(fclose(f), 0);
			}
}

static void check_full_buffering(void)
{
	/* A text of a buffer or more goes straight to the descriptor; its failure shows. */
	static char big[20000];
	memset(big, 'x', sizeof big - 2);
	FILE *f = fopen("/dev/full", "w");
	errno = 0;
	CHECK(fprintf(f, "%s", big) < 0);
	CHECK_INT(errno, ENOSPC);
	CHECK(ferror(f));
	CHECK_INT(fwrite(big, 2, 9999, f), 0);
	/* Past the stack buffer of the printf family. */
	static char huge[40000];
	memset(huge, 'y', sizeof huge - 1);
	CHECK(fprintf(f, "%s", huge) < 0);
	CHECK_INT(fclose(f), 0);

	/* A short text waits in the buffer; the last flush fails, and so does fclose. */
	f = fopen("/dev/full", "w");
	CHECK_INT(fprintf(f, "%d", 123), 3);
	errno = 0;
	CHECK_INT(fclose(f), EOF);
	CHECK_INT(errno, ENOSPC);
}

int main(void)
{
	signal(SIGPIPE, SIG_IGN);
	if (scratch_open("write_failures") != 0) {
		check_put("cannot make the scratch directory\n");
		return 1;
	}
	check_flushing_streams(scratch_path("out"));
	check_full_buffering();
	static const char *const files[] = {"out", NULL};
	scratch_close(files);
	return check_done();
}
