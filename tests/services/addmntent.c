/* addmntent.c: addmntent appends one line at the end of the table, with the separators and
   the backslash inside fields written as octal escapes. */
#include <mntent.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include "check.h"

int main(void)
{
	char name[] = "/tmp/addmntent-XXXXXX";
	int fd = mkstemp(name);
	CHECK(fd >= 0);
	write(fd, "first line\n", 11);
	close(fd);

	FILE *f = setmntent(name, "r+");
	CHECK(f != 0);
	struct mntent plain = { "/dev/ram0", "/", "romfs", "ro", 0, 1 };
	struct mntent odd = { "my disk", "/mnt/a\tb", "ext2", "rw,x=\\y\n", 1, 2 };
	CHECK_INT(addmntent(f, &plain), 0);
	CHECK_INT(addmntent(f, &odd), 0);
	endmntent(f);

	char text[200] = "";
	f = fopen(name, "r");
	size_t n = fread(text, 1, sizeof text - 1, f);
	fclose(f);
	unlink(name);
	text[n] = 0;
	CHECK_STR(text, "first line\n/dev/ram0 / romfs ro 0 1\n"
	                "my\\040disk /mnt/a\\011b ext2 rw,x=\\134y\\012 1 2\n");
	return check_done();
}
