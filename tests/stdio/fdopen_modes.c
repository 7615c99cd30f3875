/* fdopen_modes: fdopen honours its mode. A mode the descriptor's access does not allow is
   refused with EINVAL, a closed descriptor with EBADF; "a" makes the descriptor append; "e"
   makes it close-on-exec. On an append stream ftell tells where the pending bytes will land,
   the end of the file, before anything is flushed. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include "check.h"
#include "../kernel/scratch.h"

static const char *path;

static void put_file(const char *text)
{
	int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	write(fd, text, strlen(text));
	close(fd);
}

static const char *file_text(void)
{
	static char text[64];
	int fd = open(path, O_RDONLY);
	ssize_t n = read(fd, text, sizeof text - 1);
	close(fd);
	text[n > 0 ? n : 0] = 0;
	return text;
}

static void check_access(void)
{
	static const char *const modes[] = {"r", "r+", "w", "w+", "a", "a+", "rb", "wbe"};
	/* Allowed on a descriptor open for reading, writing, both (by mode). */
	static const int allowed[3][8] = {
		{1, 0, 0, 0, 0, 0, 1, 0},
		{0, 0, 1, 0, 1, 0, 0, 1},
		{1, 1, 1, 1, 1, 1, 1, 1},
	};
	static const int access[3] = {O_RDONLY, O_WRONLY, O_RDWR};
	for (int a = 0; a < 3; a++)
		for (int m = 0; m < 8; m++) {
			int fd = open(path, access[a]);
			errno = 0;
			FILE *f = fdopen(fd, modes[m]);
			CHECK_INT(f != NULL, allowed[a][m]);
			CHECK_INT(errno, allowed[a][m] ? 0 : EINVAL);
			if (f)
				fclose(f);
			else
				close(fd);
		}

	static const char *const bad_modes[] = {"", "x", "+r", "b"};
	for (unsigned m = 0; m < sizeof bad_modes / sizeof bad_modes[0]; m++) {
		int fd = open(path, O_RDWR);
		errno = 0;
		CHECK(fdopen(fd, bad_modes[m]) == NULL);
		CHECK_INT(errno, EINVAL);
		close(fd);
	}
	int fd = open(path, O_RDONLY);
	close(fd);
	errno = 0;
	CHECK(fdopen(fd, "r") == NULL);
	CHECK_INT(errno, EBADF);

	/* "e" marks the descriptor close-on-exec; without it the mark stays as it was. */
	fd = open(path, O_RDONLY);
	FILE *f = fdopen(fd, "re");
	CHECK_INT(fcntl(fd, F_GETFD), FD_CLOEXEC);
	fclose(f);
	fd = open(path, O_RDONLY);
	f = fdopen(fd, "r");
	CHECK_INT(fcntl(fd, F_GETFD), 0);
	fclose(f);
}

static void check_append(void)
{
	/* The descriptor stands at the start; "a" still writes at the end. */
	static const struct { int access; const char *mode; } cases[] = {
		{O_WRONLY, "a"}, {O_RDWR, "a+"}, {O_RDWR, "a"},
	};
	for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		put_file("0123456");
		int fd = open(path, cases[i].access);
		FILE *f = fdopen(fd, cases[i].mode);
		CHECK(f != NULL);
		if (!f)
			continue;
		CHECK(fcntl(fd, F_GETFL) & O_APPEND);
		CHECK_INT(fputs("abc", f), 3);
		CHECK_INT(ftell(f), 10);
		CHECK_INT(ftello(f), 10);
		CHECK_INT(fclose(f), 0);
		CHECK_STR(file_text(), "0123456abc");
	}

	/* The same for fopen; after the flush the position is the end as well. */
	put_file("0123456");
	FILE *f = fopen(path, "a");
	CHECK_INT(ftell(f), 0);
	CHECK_INT(fputs("xy", f), 2);
	CHECK_INT(ftell(f), 9);
	CHECK_INT(fflush(f), 0);
	CHECK_INT(ftell(f), 9);
	CHECK_INT(fputs("z", f), 1);
	CHECK_INT(ftell(f), 10);
	fclose(f);
	CHECK_STR(file_text(), "0123456xyz");

	/* "w" on a descriptor neither truncates nor appends. */
	put_file("0123456");
	f = fdopen(open(path, O_WRONLY), "w");
	CHECK(!(fcntl(fileno(f), F_GETFL) & O_APPEND));
	fputs("ab", f);
	CHECK_INT(ftell(f), 2);
	fclose(f);
	CHECK_STR(file_text(), "ab23456");
}

int main(void)
{
	if (scratch_open("fdopen_modes") != 0) {
		check_put("cannot make the scratch directory\n");
		return 1;
	}
	path = scratch_path("file");
	put_file("data");
	check_access();
	check_append();
	static const char *const files[] = {"file", NULL};
	scratch_close(files);
	return check_done();
}
