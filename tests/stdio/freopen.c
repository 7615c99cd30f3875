/* freopen: a stream, standard output among them, pointed at another file keeps its descriptor
   number; a null path changes only the descriptor's mode, within its access; a file that
   cannot be opened closes the stream. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include "check.h"
#include "../kernel/scratch.h"

static const char *file_text(const char *path)
{
	static char text[64];
	int fd = open(path, O_RDONLY);
	ssize_t n = read(fd, text, sizeof text - 1);
	close(fd);
	text[n > 0 ? n : 0] = 0;
	return text;
}

int main(void)
{
	if (scratch_open("freopen") != 0) {
		check_put("cannot make the scratch directory\n");
		return 1;
	}
	const char *one = scratch_path("one"), *two = scratch_path("two");

	/* Standard output into a file: still descriptor 1, and what a child writes there lands
	   in the file too. */
	int saved = dup(1);
	CHECK(freopen(one, "w", stdout) == stdout);
	CHECK_INT(fileno(stdout), 1);
	CHECK_INT(printf("from printf\n"), 12);
	fflush(stdout);
	write(1, "from write\n", 11);
	dup2(saved, 1);
	close(saved);
	CHECK_STR(file_text(one), "from printf\nfrom write\n");

	/* Another file under the same stream; its unread input and flags are gone. */
	FILE *f = fopen(one, "r");
	int fd = fileno(f);
	CHECK_INT(fgetc(f), 'f');
	while (fgetc(f) != EOF) {}
	CHECK(feof(f));
	CHECK(freopen(two, "w+", f) == f);
	CHECK_INT(fileno(f), fd);
	CHECK(!feof(f) && !ferror(f));
	CHECK_INT(fputs("second", f), 6);
	rewind(f);
	char line[32];
	CHECK_STR(fgets(line, sizeof line, f), "second");

	/* A null path: the mode of the same descriptor. */
	CHECK(freopen(NULL, "a", f) == f);
	CHECK(fcntl(fd, F_GETFL) & O_APPEND);
	CHECK_INT(fputs("+", f), 1);
	fclose(f);
	CHECK_STR(file_text(two), "second+");
	f = fopen(two, "r");
	errno = 0;
	CHECK(freopen(NULL, "w", f) == NULL);
	CHECK_INT(errno, EINVAL);
	CHECK_INT(fcntl(fd, F_GETFD), -1);

	/* A file that cannot be opened: null, and the stream is closed. */
	f = fopen(two, "r");
	fd = fileno(f);
	errno = 0;
	CHECK(freopen(scratch_path("missing"), "r", f) == NULL);
	CHECK_INT(errno, ENOENT);
	CHECK_INT(fcntl(fd, F_GETFD), -1);

	/* A memory stream becomes a file stream. */
	char buffer[8];
	f = fmemopen(buffer, sizeof buffer, "w");
	CHECK(freopen(one, "r", f) == f);
	CHECK_STR(fgets(line, sizeof line, f), "from printf\n");
	fclose(f);

	static const char *const files[] = {"one", "two", NULL};
	scratch_close(files);
	return check_done();
}
