/* mkfifo.c: a named pipe made through mknod: its type, its mode under the umask, EEXIST, and
   bytes through it. */
#include <sys/stat.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>
#include "check.h"
#include "scratch.h"

int main(void)
{
	if (scratch_open("mkfifo") != 0) {
		check_put("cannot make the scratch directory\n");
		return 1;
	}
	umask(022);
	const char *path = scratch_path("fifo");
	CHECK_INT(mkfifo(path, 0666), 0);
	struct stat st;
	CHECK_INT(stat(path, &st), 0);
	CHECK(S_ISFIFO(st.st_mode));
	CHECK_INT(st.st_mode & 07777, 0644);
	/* Type bits in the mode do not change what is made. */
	const char *other = scratch_path("other");
	CHECK_INT(mkfifo(other, S_IFREG | 0600), 0);
	CHECK_INT(stat(other, &st), 0);
	CHECK(S_ISFIFO(st.st_mode));
	CHECK_INT(st.st_mode & 07777, 0600);

	errno = 0;
	CHECK_INT(mkfifo(path, 0600), -1);
	CHECK_INT(errno, EEXIST);
	errno = 0;
	CHECK_INT(mkfifo(scratch_path("none/fifo"), 0600), -1);
	CHECK_INT(errno, ENOENT);

	int reader = open(path, O_RDONLY | O_NONBLOCK);
	int writer = open(path, O_WRONLY);
	CHECK(reader >= 0 && writer >= 0);
	CHECK_INT(write(writer, "pipe", 4), 4);
	char buf[8];
	CHECK_INT(read(reader, buf, sizeof buf), 4);
	CHECK(buf[0] == 'p' && buf[3] == 'e');
	close(reader);
	close(writer);
	static const char *const files[] = {"fifo", "other", NULL};
	scratch_close(files);
	return check_done();
}
