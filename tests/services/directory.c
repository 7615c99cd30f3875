/* directory.c: directory streams over a scratch directory (a few thousand entries, names of
   255 bytes), scandir with its sorting and its clean failure, remove and realpath. */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/stat.h>
#include "check.h"
#include "malloc/blocks.h"

enum { MANY = 3000, LONG_NAMES = 100 };

static char top[64];

/* The path top/a[/b], in one of four rotating buffers. */
static const char *at(const char *a, const char *b)
{
	static char paths[4][600];
	static int next;
	char *p = paths[next++ & 3];
	strcpy(p, top);
	strcat(p, "/");
	strcat(p, a);
	if (b) {
		strcat(p, "/");
		strcat(p, b);
	}
	return p;
}

static void make_file(const char *path)
{
	int fd = open(path, O_WRONLY | O_CREAT | O_EXCL, 0600);
	CHECK(fd >= 0);
	close(fd);
}

static void number_name(char *out, const char *prefix, unsigned n)
{
	strcpy(out, prefix);
	char *p = out + strlen(out);
	for (unsigned div = 1000; div; div /= 10)
		*p++ = (char)('0' + n / div % 10);
	*p = 0;
}

/* A name of 255 bytes that ends in the four digits of n. */
static void long_name(char *out, unsigned n)
{
	memset(out, 'L', 251);
	out[251] = 0;
	number_name(out + 251, "", n);
}

/* The lowest free descriptor, which the next open gets. */
static int next_descriptor(void)
{
	int fd = dup(0);
	close(fd);
	return fd;
}

/* The bytes of all blocks the allocator has handed out. */
static size_t used_bytes(void)
{
	struct mem_block *head = list_head();
	size_t total = 0;
	for (struct mem_block *b = head->addr_next; b != head; b = b->addr_next)
		if (b->kind == MB_USED)
			total += b->span;
	return total;
}

static void opening(void)
{
	int fd = next_descriptor();
	errno = 0;
	CHECK(opendir(at("file", 0)) == 0);
	CHECK_INT(errno, ENOTDIR);
	errno = 0;
	CHECK(opendir(at("absent", 0)) == 0);
	CHECK_INT(errno, ENOENT);
	CHECK_INT(next_descriptor(), fd);

	/* An empty directory holds "." and ".."; then null with errno unchanged, also when asked again. */
	DIR *d = opendir(at("empty", 0));
	CHECK(d != 0);
	CHECK_INT(dirfd(d), fd);
	CHECK_INT(fcntl(dirfd(d), F_GETFD), FD_CLOEXEC);
	int dots = 0;
	struct dirent *e;
	errno = EXDEV;
	while ((e = readdir(d)) != 0) {
		dots += strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0;
		CHECK(e->d_type == DT_DIR || e->d_type == DT_UNKNOWN);
	}
	CHECK_INT(dots, 2);
	CHECK_INT(errno, EXDEV);
	CHECK(readdir(d) == 0);
	CHECK_INT(errno, EXDEV);
	CHECK_INT(closedir(d), 0);
	CHECK_INT(next_descriptor(), fd);

	/* fdopendir takes a directory's descriptor as it is: its flags stay, errno stays. */
	int dfd = open(at("empty", 0), O_RDONLY | O_DIRECTORY | O_NONBLOCK);
	int dflags = fcntl(dfd, F_GETFL);
	errno = ENOSPC;
	d = fdopendir(dfd);
	CHECK(d != 0 && dirfd(d) == dfd);
	CHECK_INT(errno, ENOSPC);
	CHECK_INT(fcntl(dfd, F_GETFD), 0);
	CHECK_INT(fcntl(dfd, F_GETFL), dflags);
	CHECK(readdir(d) != 0);
	closedir(d);

	/* Any other descriptor is refused at once, with nothing allocated and nothing closed. */
	int closed = 999;
	CHECK_INT(fcntl(closed, F_GETFD), -1);
	int pipe_fds[2];
	CHECK_INT(pipe(pipe_fds), 0);
	const struct { int fd; int error; } refused[] = {
		{ -1, EBADF },
		{ closed, EBADF },
		{ open(at("empty", 0), O_PATH | O_DIRECTORY), EBADF },
		{ open(at("file", 0), O_RDONLY), ENOTDIR },
		{ pipe_fds[0], ENOTDIR },
	};
	size_t held = used_bytes();
	for (size_t i = 0; i < sizeof refused / sizeof refused[0]; i++) {
		errno = 0;
		CHECK(fdopendir(refused[i].fd) == 0);
		CHECK_INT(errno, refused[i].error);
		CHECK_INT(used_bytes(), held);
		if (refused[i].fd >= 0 && refused[i].fd != closed)
			CHECK_INT(close(refused[i].fd), 0);
	}
	close(pipe_fds[1]);
	CHECK_INT(next_descriptor(), fd);
}

/* Reads the whole directory; returns how many times the stream refilled its buffer, seen as
   an entry handed out from the very start of the buffer again. */
static int read_all(DIR *d, unsigned char *seen, int *entries, int *others)
{
	struct dirent *e, *start = 0;
	int fills = 0;
	*entries = *others = 0;
	while ((e = readdir(d)) != 0) {
		if (!start)
			start = e;
		fills += e == start;
		CHECK_INT((uintptr_t)e % 8, 0);
		size_t n = strlen(e->d_name);
		CHECK(e->d_reclen >= 19 + n + 1 && e->d_reclen <= 280 && e->d_reclen % 8 == 0);
		unsigned k = 0;
		if (n == 5 && e->d_name[0] == 'f') {
			for (int i = 1; i < 5; i++)
				k = k * 10 + (unsigned)(e->d_name[i] - '0');
			CHECK(e->d_type == DT_REG || e->d_type == DT_UNKNOWN);
		} else if (n == 255) {
			for (int i = 251; i < 255; i++)
				k = k * 10 + (unsigned)(e->d_name[i] - '0');
			char want[256];
			long_name(want, k);
			CHECK_STR(e->d_name, want);
		} else {
			++*others;
			continue;
		}
		if (k < MANY)
			seen[k]++;
		++*entries;
	}
	return fills;
}

static void many_entries(void)
{
	static unsigned char seen[MANY];
	char name[16];
	for (unsigned i = 0; i < MANY; i++) {
		number_name(name, "f", i);
		make_file(at("many", name));
	}
	DIR *d = opendir(at("many", 0));
	int entries, others;
	int fills = read_all(d, seen, &entries, &others);
	CHECK(fills >= 4);
	CHECK_INT(entries, MANY);
	CHECK_INT(others, 2);
	int once = 0;
	for (unsigned i = 0; i < MANY; i++)
		once += seen[i] == 1;
	CHECK_INT(once, MANY);

	/* After rewinddir the same entries come again. */
	memset(seen, 0, sizeof seen);
	rewinddir(d);
	CHECK(read_all(d, seen, &entries, &others) == fills);
	CHECK_INT(entries, MANY);
	once = 0;
	for (unsigned i = 0; i < MANY; i++)
		once += seen[i] == 1;
	CHECK_INT(once, MANY);
	closedir(d);
}

static void long_entries(void)
{
	static unsigned char seen[MANY];
	char name[256];
	for (unsigned i = 0; i < LONG_NAMES; i++) {
		long_name(name, i);
		make_file(at("long", name));
	}
	/* Records of 280 bytes: 58 to a buffer. */
	DIR *d = opendir(at("long", 0));
	int entries, others;
	CHECK(read_all(d, seen, &entries, &others) >= 2);
	CHECK_INT(entries, LONG_NAMES);
	closedir(d);
	int once = 0;
	for (unsigned i = 0; i < LONG_NAMES; i++)
		once += seen[i] == 1;
	CHECK_INT(once, LONG_NAMES);

	/* scandir copies them whole, in byte order. */
	struct dirent **list;
	int n = scandir(at("long", 0), &list, 0, alphasort);
	CHECK_INT(n, LONG_NAMES + 2);
	if (n == LONG_NAMES + 2) {
		CHECK_STR(list[0]->d_name, ".");
		CHECK_STR(list[1]->d_name, "..");
		for (int i = 0; i < LONG_NAMES; i++) {
			long_name(name, (unsigned)i);
			CHECK_STR(list[i + 2]->d_name, name);
			CHECK_INT(list[i + 2]->d_reclen, 280);
		}
	}
	while (n > 0)
		free(list[--n]);
	free(list);
}

static int keep_none(const struct dirent *e)
{
	(void)e;
	return 0;
}

static int keep_files(const struct dirent *e)
{
	errno = EXDEV; /* a filter's own errno is no failure of the scan */
	return e->d_name[0] != '.';
}

static int by_name_descending(const struct dirent **a, const struct dirent **b)
{
	return -strcmp((*a)->d_name, (*b)->d_name);
}

static int closed_fd = -1, filter_calls;

/* Closes the stream's descriptor under it, so the next refill fails with EBADF. */
static int close_under(const struct dirent *e)
{
	(void)e;
	if (filter_calls++ == 0)
		close(closed_fd);
	return 1;
}

static void scanning(void)
{
	static const char *const names[] = { "b", "B", "a", "A", "\xe9", "z", "Z0", "Z" };
	static const char *const sorted[] = { ".", "..", "A", "B", "Z", "Z0", "a", "b", "z", "\xe9" };
	for (size_t i = 0; i < sizeof names / sizeof names[0]; i++)
		make_file(at("sort", names[i]));
	size_t before = used_bytes();
	int fd = next_descriptor();

	struct dirent **list = (struct dirent **)&list;
	errno = ENOSPC;
	int n = scandir(at("sort", 0), &list, 0, alphasort);
	CHECK_INT(errno, ENOSPC);
	CHECK_INT(n, 10);
	for (int i = 0; i < n && i < 10; i++)
		CHECK_STR(list[i]->d_name, sorted[i]);
	while (n > 0)
		free(list[--n]);
	free(list);

	n = scandir(at("sort", 0), &list, keep_files, by_name_descending);
	CHECK_INT(n, 8);
	for (int i = 0; i < n && i < 8; i++)
		CHECK_STR(list[i]->d_name, sorted[9 - i]);
	CHECK_INT(errno, ENOSPC);
	while (n > 0)
		free(list[--n]);
	free(list);

	/* Nothing kept: 0 and a null array. */
	list = (struct dirent **)&list;
	CHECK_INT(scandir(at("sort", 0), &list, keep_none, alphasort), 0);
	CHECK(list == 0);

	/* 16 kept entries: the array grew from 15 pointers to 30. */
	for (int i = 0; i < 8; i++) {
		char name[8] = "extra0";
		name[5] = (char)('0' + i);
		make_file(at("sort", name));
	}
	n = scandir(at("sort", 0), &list, keep_files, alphasort);
	CHECK_INT(n, 16);
	CHECK(block_of(list)->span >= 16 + 30 * sizeof *list && block_of(list)->span < 16 + 60 * sizeof *list);
	while (n > 0)
		free(list[--n]);
	free(list);

	/* No comparison: the entries come in the order readdir gives them, filter applied. */
	n = scandir(at("sort", 0), &list, keep_files, 0);
	CHECK_INT(n, 16);
	DIR *d = opendir(at("sort", 0));
	CHECK(d != 0);
	struct dirent *e;
	int k = 0;
	while (d && (e = readdir(d)) != 0) {
		if (!keep_files(e))
			continue;
		CHECK(k < n);
		if (k < n)
			CHECK_STR(list[k]->d_name, e->d_name);
		k++;
	}
	CHECK_INT(k, 16);
	if (d)
		closedir(d);
	while (n > 0)
		free(list[--n]);
	free(list);

	CHECK_INT(used_bytes(), before);
	CHECK_INT(next_descriptor(), fd);

	/* A missing directory. */
	errno = 0;
	list = (struct dirent **)&list;
	CHECK_INT(scandir(at("absent", 0), &list, 0, alphasort), -1);
	CHECK_INT(errno, ENOENT);
	CHECK(list == (struct dirent **)&list);

	/* A read that fails part way: -1 with the read's error, every block freed, the
	   descriptor closed, the caller's pointer untouched. */
	closed_fd = fd;
	filter_calls = 0;
	errno = 0;
	CHECK_INT(scandir(at("many", 0), &list, close_under, alphasort), -1);
	CHECK_INT(errno, EBADF);
	CHECK(filter_calls > 15 && filter_calls < MANY);
	CHECK(list == (struct dirent **)&list);
	CHECK_INT(used_bytes(), before);
	CHECK_INT(next_descriptor(), fd);
}

static void removing(void)
{
	make_file(at("doomed", 0));
	CHECK_INT(mkdir(at("gone", 0), 0700), 0);
	CHECK_INT(mkdir(at("full", 0), 0700), 0);
	make_file(at("full", "x"));

	errno = EXDEV;
	CHECK_INT(remove(at("doomed", 0)), 0);
	CHECK_INT(access(at("doomed", 0), F_OK), -1);
	/* The rmdir step succeeds: the unlink's EISDIR does not stay behind in errno. */
	errno = EXDEV;
	CHECK_INT(remove(at("gone", 0)), 0);
	CHECK_INT(errno, EXDEV);
	CHECK_INT(access(at("gone", 0), F_OK), -1);
	CHECK_INT(remove(at("full", 0)), -1);
	CHECK_INT(errno, ENOTEMPTY);
	CHECK_INT(remove(at("absent", 0)), -1);
	CHECK_INT(errno, ENOENT);
	CHECK_INT(remove(at("full", "x")), 0);
	CHECK_INT(remove(at("full", 0)), 0);
}

static void resolving(void)
{
	char cwd[PATH_MAX], want[PATH_MAX], buf[PATH_MAX];
	CHECK_INT(chdir(top), 0);
	CHECK(getcwd(cwd, sizeof cwd) == cwd);
	int fd = next_descriptor();

	CHECK_INT(symlink("file", "link"), 0);
	CHECK_INT(symlink("empty/../link", "chain"), 0);
	CHECK_INT(symlink("loop-b", "loop-a"), 0);
	CHECK_INT(symlink("loop-a", "loop-b"), 0);
	CHECK_INT(symlink("self", "self"), 0);
	CHECK_INT(symlink("nowhere", "dangling"), 0);

	strcpy(want, cwd);
	strcat(want, "/file");
	static const char *const to_file[] = { "link", "chain", "./empty/../file", "file", 0 };
	for (int i = 0; to_file[i]; i++) {
		char *r = realpath(to_file[i], 0);
		CHECK_STR(r, want);
		free(r);
		CHECK(realpath(to_file[i], buf) == buf);
		CHECK_STR(buf, want);
	}
	CHECK(realpath(at("link", 0), buf) == buf);
	CHECK_STR(buf, want);
	CHECK_STR(realpath(".", buf), cwd);
	strcpy(want, cwd);
	strcat(want, "/empty");
	CHECK_STR(realpath("empty/", buf), want);
	/* (Not "/" itself: the emulator puts the sysroot there.) */
	CHECK_STR(realpath(at("empty", ".."), buf), cwd);

	static const struct { const char *path; int error; } fails[] = {
		{ "absent", ENOENT }, { "dangling", ENOENT }, { "loop-a", ELOOP }, { "self", ELOOP },
		{ "file/x", ENOTDIR }, { "", ENOENT },
	};
	size_t before = used_bytes();
	for (size_t i = 0; i < sizeof fails / sizeof fails[0]; i++) {
		errno = 0;
		CHECK(realpath(fails[i].path, 0) == 0);
		CHECK_INT(errno, fails[i].error);
		errno = 0;
		CHECK(realpath(fails[i].path, buf) == 0);
		CHECK_INT(errno, fails[i].error);
	}
	CHECK_INT(used_bytes(), before);
	CHECK_INT(next_descriptor(), fd);

	static const char *const links[] = { "link", "chain", "loop-a", "loop-b", "self", "dangling", 0 };
	for (int i = 0; links[i]; i++)
		unlink(links[i]);
	CHECK_INT(chdir("/"), 0);
}

static void clean_up(void)
{
	char name[256];
	for (unsigned i = 0; i < MANY; i++) {
		number_name(name, "f", i);
		unlink(at("many", name));
	}
	for (unsigned i = 0; i < LONG_NAMES; i++) {
		long_name(name, i);
		unlink(at("long", name));
	}
	static const char *const sort_names[] = { "b", "B", "a", "A", "\xe9", "z", "Z0", "Z", "extra0",
		"extra1", "extra2", "extra3", "extra4", "extra5", "extra6", "extra7", 0 };
	for (int i = 0; sort_names[i]; i++)
		unlink(at("sort", sort_names[i]));
	static const char *const dirs[] = { "many", "long", "sort", "empty", 0 };
	for (int i = 0; dirs[i]; i++)
		rmdir(at(dirs[i], 0));
	unlink(at("file", 0));
	CHECK_INT(rmdir(top), 0);
}

int main(void)
{
	unsigned pid = (unsigned)getpid();
	number_name(top, "/tmp/ember-dir-", pid / 10000);
	number_name(top + strlen(top), "", pid % 10000);
	if (mkdir(top, 0700) != 0) {
		check_put("cannot make the scratch directory\n");
		return 1;
	}
	make_file(at("file", 0));
	static const char *const dirs[] = { "many", "long", "sort", "empty", 0 };
	for (int i = 0; dirs[i]; i++)
		CHECK_INT(mkdir(at(dirs[i], 0), 0700), 0);

	opening();
	many_entries();
	long_entries();
	scanning();
	removing();
	resolving();
	clean_up();
	return check_done();
}
