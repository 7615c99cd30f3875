/* hasmntopt.c: whole options only, with or without a value, anywhere in the list. */
#include <mntent.h>
#include "check.h"

static const struct {
	const char *opts, *option;
	int at; /* offset of the answer, or -1 for none */
} rows[] = {
	{"rw,noatime", "rw", 0},
	{"rw,noatime", "noatime", 3},
	{"rw,noatime", "atime", -1},
	{"errors=remount-ro", "ro", -1},
	{"errors=remount-ro", "errors", 0},
	{"users,exec", "user", -1},
	{"user,exec", "user", 0},
	{"mode=755,uid=0", "uid", 9},
	{"mode=755,uid=0", "mode", 0},
	{"mode=755,uid=0", "mode=755", 0},
	{"defaults", "default", -1},
	{"", "rw", -1},
	{"rw", "", -1},
	{"a,,b", "b", 3},
};

int main(void)
{
	for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++) {
		struct mntent m = {"dev", "/", "ext4", (char *)rows[i].opts, 0, 0};
		char *got = hasmntopt(&m, rows[i].option);
		if (rows[i].at < 0)
			CHECK(got == NULL);
		else
			CHECK_INT(got ? got - m.mnt_opts : -1, rows[i].at);
	}
	return check_done();
}
