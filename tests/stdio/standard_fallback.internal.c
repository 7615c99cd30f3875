/* standard_fallback: the standard streams need no memory. With every byte of the address
   space taken, stdin, stdout and stderr still work as usual, buffered: output reaches the
   descriptor at the flush, input reads lines and takes a byte back, and closing them frees
   nothing that was never allocated. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "check.h"
#include "exhaust.h"
#include "../../stdio/stream.h"

int main(void)
{
	int in[2], out[2];
	pipe(in);
	pipe(out);
	int saved0 = dup(0), saved1 = dup(1);
	dup2(in[0], 0);
	dup2(out[1], 1);

	void *held = exhaust();
	CHECK(malloc(1) == NULL);
	CHECK(stdin != NULL && stdout != NULL && stderr != NULL);
	CHECK_INT(stderr->buffer_mode, mode_unbuffered);

	/* Output waits in the buffer (a pipe is no terminal) and goes out whole at the flush. */
	char got[128] = {0};
	errno = 0;
	CHECK_INT(puts("hello"), 1);
	CHECK_INT(printf("%s-%d", "a line longer than any small fallback area", 42), 45);
	CHECK_INT(errno, 0);
	CHECK_INT(stdout->buffer_mode, mode_full);
	CHECK_INT(fflush(stdout), 0);
	CHECK_INT(read(out[0], got, sizeof got), 51);
	CHECK(!memcmp(got, "hello\n", 6));
	CHECK(!memcmp(got + 48, "-42", 3));

	/* Input: lines, a byte pushed back, and the end. */
	static const char text[] = "first\nsecond line, longer than a small area\nx";
	write(in[1], text, sizeof text - 1);
	close(in[1]);
	char line[64];
	CHECK_STR(fgets(line, sizeof line, stdin), "first\n");
	int c = getchar();
	CHECK_INT(c, 's');
	CHECK_INT(ungetc(c, stdin), 's');
	CHECK_STR(fgets(line, sizeof line, stdin), "second line, longer than a small area\n");
	CHECK_INT(getchar(), 'x');
	CHECK_INT(getchar(), EOF);
	CHECK(feof(stdin));

	/* Closing them gives back no memory that was never allocated. */
	CHECK_INT(fclose(stdin), 0);
	CHECK_INT(fclose(stdout), 0);
	release(held);
	dup2(saved0, 0);
	dup2(saved1, 1);
	return check_done();
}
