/* partial_flush: a flush that stops part-way keeps exactly the unwritten bytes, in order,
   and a later flush writes them once, ahead of what was buffered after them. The sibling
   script runs this under a file-size limit far below the 3000 bytes written here. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include "check.h"

static unsigned char data[3000], got[4000];

int main(int argc, char **argv)
{
	if (argc != 2)
		return 2;
	for (unsigned i = 0; i < sizeof data; i++)
		data[i] = (unsigned char)(i * 31 + i / 256);
	FILE *f = fopen(argv[1], "w");
	CHECK(f != NULL);
	if (!f)
		return check_done();

	CHECK_INT(fwrite(data, 1, sizeof data, f), sizeof data);
	CHECK_INT(fflush(f), -1);
	CHECK_INT(errno, EFBIG);
	CHECK(ferror(f));
	int fd = open(argv[1], O_RDONLY);
	int landed = read(fd, got, sizeof got);
	close(fd);
	CHECK(landed > 0 && landed < (int)sizeof data);
	CHECK(!memcmp(got, data, landed));
	CHECK_INT(fwrite("TAIL", 1, 4, f), 4);

	/* Move the stream to a pipe, which knows no size limit. */
	int p[2];
	pipe(p);
	dup2(p[1], fileno(f));
	CHECK_INT(fflush(f), 0);
	CHECK_INT(fflush(f), 0);
	write(p[1], "!", 1);
	int rest = sizeof data - landed;
	int n = 0, r;
	while (n < rest + 5 && (r = read(p[0], got + n, sizeof got - n)) > 0)
		n += r;
	CHECK_INT(n, rest + 5);
	CHECK(!memcmp(got, data + landed, rest));
	CHECK(!memcmp(got + rest, "TAIL!", 5));
	return check_done();
}
