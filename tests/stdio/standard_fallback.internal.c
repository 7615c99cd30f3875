/* standard_fallback: the standard streams exist even when start-up finds no memory for them.
   With every byte of the address space taken, the routine start-up calls still gives stdin,
   stdout and stderr, unbuffered: each write reaches the descriptor at once, stdin reads and
   takes a byte back, and closing them frees nothing that was not allocated. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "check.h"
#include "exhaust.h"
#include "../../stdio/stream.h"

void create_standard_streams(void);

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
	errno = 0;
	create_standard_streams();
	CHECK_INT(errno, 0);
	CHECK(stdin != NULL && stdout != NULL && stderr != NULL);
	if (!stdin || !stdout || !stderr)
		return check_done();
	CHECK_INT(stdout->buffer_mode, mode_unbuffered);
	CHECK_INT(stderr->buffer_mode, mode_unbuffered);

	/* Output reaches the descriptor with each call, longer than the small area too. */
	char got[128] = {0};
	CHECK_INT(puts("hello"), 1);
	CHECK_INT(read(out[0], got, sizeof got), 6);
	CHECK(!memcmp(got, "hello\n", 6));
	CHECK_INT(printf("%s-%d", "a long line that does not fit a small area", 42), 45);
	CHECK_INT(read(out[0], got, sizeof got), 45);
	CHECK(!memcmp(got + 42, "-42", 3));

	/* Input: lines, a byte pushed back, and a read past the small area. */
	static const char text[] = "first\nsecond line, longer than the area\nx";
	write(in[1], text, sizeof text - 1);
	close(in[1]);
	char line[64];
	CHECK_STR(fgets(line, sizeof line, stdin), "first\n");
	int c = getchar();
	CHECK_INT(c, 's');
	CHECK_INT(ungetc(c, stdin), 's');
	CHECK_STR(fgets(line, sizeof line, stdin), "second line, longer than the area\n");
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
