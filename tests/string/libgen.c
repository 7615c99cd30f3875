/* libgen.c: basename and dirname in their POSIX forms, on a table of paths. */
#include <libgen.h>
#include <string.h>
#include "check.h"

static const struct {
	const char *path, *base, *dir;
} cases[] = {
	{"/usr/lib", "lib", "/usr"},
	{"/usr/lib/", "lib", "/usr"},
	{"/usr//lib//", "lib", "/usr"},
	{"usr", "usr", "."},
	{"usr/", "usr", "."},
	{"/usr", "usr", "/"},
	{"/", "/", "/"},
	{"///", "/", "/"},
	{".", ".", "."},
	{"..", "..", "."},
	{"./a", "a", "."},
	{"a/b/c", "c", "a/b"},
	{"a//b", "b", "a"},
	{"//a", "a", "/"},
	{"", ".", "."},
};

int main(void)
{
	for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		char a[32], b[32];
		strcpy(a, cases[i].path);
		strcpy(b, cases[i].path);
		CHECK_STR(basename(a), cases[i].base);
		CHECK_STR(dirname(b), cases[i].dir);
	}
	CHECK_STR(basename(NULL), ".");
	CHECK_STR(dirname(NULL), ".");
	/* The texts handed back for "." and "/" may be written by the caller without a fault. */
	char *dot = dirname(NULL);
	dot[0] = '.';
	/* basename cuts the trailing slashes off in the caller's own buffer. */
	char path[] = "/etc/init.d//";
	char *base = basename(path);
	CHECK(base == path + 5);
	CHECK_STR(path, "/etc/init.d");
	return check_done();
}
