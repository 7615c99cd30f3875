/* mktemp: the six X's become a name that does not exist, which the caller then creates; a bad
   template becomes the empty string with EINVAL; a success leaves errno alone. */
#include <stdlib.h>
#include <string.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>
#include "check.h"
#include "../kernel/scratch.h"

static const char *const bad[] = {"", "XXXXX", "abcXXXXXY", "XXXXXXa", "xXXXXX"};

int main(void)
{
	if (scratch_open("mktemp") != 0) {
		check_put("cannot make the scratch directory\n");
		return 1;
	}
	char first[96], second[96];
	strcpy(first, scratch_dir);
	strcat(first, "/fXXXXXX");
	strcpy(second, first);
	errno = 1234;
	CHECK(mktemp(first) == first);
	CHECK_INT(errno, 1234);
	CHECK_INT(strncmp(first, second, strlen(second) - 6), 0);
	CHECK(strcmp(first + strlen(first) - 6, "XXXXXX") != 0);
	struct stat st;
	CHECK_INT(lstat(first, &st), -1);
	/* The name is free: the caller can create it exclusively. */
	int fd = open(first, O_WRONLY | O_CREAT | O_EXCL, 0600);
	CHECK(fd >= 0);
	close(fd);
	CHECK(mktemp(second) == second);
	CHECK(strcmp(first, second) != 0);
	unlink(first);

	for (size_t i = 0; i < sizeof bad / sizeof bad[0]; i++) {
		char name[16];
		strcpy(name, bad[i]);
		errno = 0;
		CHECK(mktemp(name) == name);
		CHECK_STR(name, "");
		CHECK_INT(errno, EINVAL);
	}
	static const char *const none[] = {NULL};
	scratch_close(none);
	return check_done();
}
