/* temp.c: mkstemp, mkostemp, mkdtemp and tmpfile: the template's last six X's replaced by
   name characters, exclusive creation with mode 0600 (0700 for a directory), EINVAL for a bad
   template, and different names every time. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>
#include "check.h"
#include "../kernel/scratch.h"

static int name_char(char c)
{
	return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/* dir/<prefix>XXXXXX<suffix> in buf; the six places are at buf + *at. */
static void make_template(char *buf, const char *prefix, size_t *at)
{
	strcpy(buf, scratch_dir);
	strcat(buf, "/");
	strcat(buf, prefix);
	*at = strlen(buf);
	strcat(buf, "XXXXXX");
}

enum { MADE = 12 };

int main(void)
{
	if (scratch_open("temp") != 0) {
		check_put("cannot make the scratch directory\n");
		return 1;
	}
	umask(022);
	char names[MADE][128];
	for (int i = 0; i < MADE; i++) {
		size_t at;
		make_template(names[i], i % 3 == 2 ? "d." : "f.", &at);
		char before[128];
		strcpy(before, names[i]);
		int fd = -1;
		if (i % 3 == 0)
			fd = mkstemp(names[i]);
		else if (i % 3 == 1)
			fd = mkostemp(names[i], O_CLOEXEC | O_APPEND);
		else
			CHECK(mkdtemp(names[i]) == names[i]);
		/* Only the six places changed, each to a letter or digit. */
		CHECK(strncmp(names[i], before, at) == 0);
		CHECK_INT(strlen(names[i]), at + 6);
		int all_name_chars = 1;
		for (int k = 0; k < 6; k++)
			all_name_chars &= name_char(names[i][at + k]);
		CHECK(all_name_chars);

		struct stat st;
		CHECK_INT(stat(names[i], &st), 0);
		if (i % 3 == 2) {
			CHECK(S_ISDIR(st.st_mode));
			CHECK_INT(st.st_mode & 0777, 0700);
			continue;
		}
		CHECK(fd >= 0);
		CHECK(S_ISREG(st.st_mode));
		CHECK_INT(st.st_mode & 0777, 0600);
		CHECK_INT(fcntl(fd, F_GETFL) & O_ACCMODE, O_RDWR);
		if (i % 3 == 1) {
			CHECK(fcntl(fd, F_GETFD) & FD_CLOEXEC);
			CHECK(fcntl(fd, F_GETFL) & O_APPEND);
		} else {
			CHECK(!(fcntl(fd, F_GETFD) & FD_CLOEXEC));
		}
		CHECK_INT(write(fd, "ok", 2), 2);
		close(fd);
	}
	/* Every name differs from the others. */
	int distinct = 1;
	for (int i = 0; i < MADE; i++)
		for (int j = 0; j < i; j++)
			distinct &= strcmp(names[i], names[j]) != 0;
	CHECK(distinct);

	/* Bad templates: EINVAL, and the template is left as it was. */
	static const char *const bad[] = {"", "XXXXX", "abcXXXXXy", "XXXXXXx", "aXXXX_X"};
	for (unsigned i = 0; i < sizeof bad / sizeof bad[0]; i++) {
		char t[32];
		strcpy(t, bad[i]);
		errno = 0;
		CHECK_INT(mkstemp(t), -1);
		CHECK_INT(errno, EINVAL);
		CHECK_STR(t, bad[i]);
		errno = 0;
		CHECK(mkdtemp(t) == NULL);
		CHECK_INT(errno, EINVAL);
	}
	/* A directory that is not there: the creation's own error. */
	char missing[] = "/nonexistent-ember-dir/fXXXXXX";
	errno = 0;
	CHECK_INT(mkstemp(missing), -1);
	CHECK_INT(errno, ENOENT);

	/* tmpfile: readable and writable, and it has no name to be found by. */
	FILE *t = tmpfile();
	CHECK(t != NULL);
	if (t) {
		CHECK(fputs("scratch", t) >= 0);
		rewind(t);
		char back[16] = "";
		CHECK(fgets(back, sizeof back, t) != NULL);
		CHECK_STR(back, "scratch");
		struct stat st;
		CHECK_INT(fstat(fileno(t), &st), 0);
		CHECK_INT(st.st_nlink, 0);
		CHECK_INT(st.st_mode & 0777, 0600);
		fclose(t);
	}

	for (int i = 0; i < MADE; i++)
		(i % 3 == 2 ? rmdir : unlink)(names[i]);
	static const char *const none[] = {NULL};
	scratch_close(none);
	return check_done();
}
