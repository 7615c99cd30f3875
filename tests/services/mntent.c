/* mntent.c: the mount-table reader over small tables, and its buffer bounds. */
#include <mntent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include "check.h"
#include "../kernel/scratch.h"

static const char *table_path(const char *text)
{
	const char *path = scratch_path("table");
	int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	write(fd, text, strlen(text));
	close(fd);
	return path;
}

struct want {
	const char *fsname, *dir, *type, *opts;
	int freq, passno;
};

static void check_entry(const struct mntent *m, const struct want *w)
{
	CHECK(m != NULL);
	if (!m)
		return;
	CHECK_STR(m->mnt_fsname, w->fsname);
	CHECK_STR(m->mnt_dir, w->dir);
	CHECK_STR(m->mnt_type, w->type);
	CHECK_STR(m->mnt_opts, w->opts);
	CHECK_INT(m->mnt_freq, w->freq);
	CHECK_INT(m->mnt_passno, w->passno);
}

static void whole_table(void)
{
	FILE *f = setmntent(table_path(
		"# device dir type\n"
		"\n"
		"/dev/sda1 / ext4 rw,noatime 1 2\n"
		"proc\t/proc  proc\n"
		"  # a comment after blanks is no entry\n"
		"\t#\n"
		"tmpfs /tmp tmpfs defaults 0 0 extra fields\n"
		"none /x\n"
		"after /a/bad line\n"), "r");
	static const struct want rows[] = {
		{"/dev/sda1", "/", "ext4", "rw,noatime", 1, 2},
		{"proc", "/proc", "proc", "", 0, 0},
		{"tmpfs", "/tmp", "tmpfs", "defaults", 0, 0},
	};
	CHECK(f != NULL);
	for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++)
		check_entry(getmntent(f), &rows[i]);
	/* Two fields end the reading although a good line follows. */
	CHECK(getmntent(f) == NULL);
	CHECK_INT(endmntent(f), 1);
	CHECK_INT(endmntent(NULL), 1);
}

/* A line of blanks is passed over like an empty one: the entries after it are read. */
static void blank_lines_pass(void)
{
	FILE *f = setmntent(table_path("a b c\n \t \n \nd e f\n\t\t"), "r");
	check_entry(getmntent(f), &(struct want){"a", "b", "c", "", 0, 0});
	check_entry(getmntent(f), &(struct want){"d", "e", "f", "", 0, 0});
	CHECK(getmntent(f) == NULL);
	CHECK(getmntent(f) == NULL);
	endmntent(f);
}

static void last_line_without_newline(void)
{
	FILE *f = setmntent(table_path("a b c\nd e f g 3 4"), "r");
	check_entry(getmntent(f), &(struct want){"a", "b", "c", "", 0, 0});
	check_entry(getmntent(f), &(struct want){"d", "e", "f", "g", 3, 4});
	CHECK(getmntent(f) == NULL);
	CHECK(getmntent(f) == NULL);
	endmntent(f);
}

/* Every call fills the same record from the same line buffer: a long table costs no memory. */
static void one_buffer(void)
{
	static char text[300 * 16];
	char *p = text;
	for (int i = 0; i < 300; i++) {
		memcpy(p, "dev /mnt type\n", 14);
		p += 14;
	}
	*p = 0;
	FILE *f = setmntent(table_path(text), "r");
	struct mntent *first = getmntent(f), *m;
	CHECK(first != NULL);
	char *line = first ? first->mnt_fsname : NULL;
	int n = 1, same = 1;
	while ((m = getmntent(f)) != NULL) {
		n++;
		if (m != first || m->mnt_fsname != line || m->mnt_type != first->mnt_type)
			same = 0;
	}
	CHECK_INT(n, 300);
	CHECK(same);
	endmntent(f);
}

/* A line of several kilobytes (an overlay's option list) comes back whole, and the entries
   after it follow; the buffer is kept and grown, so shorter lines later reuse it. */
static void long_lines(void)
{
	static char text[20000];
	static char opts[9000];
	for (int size = 1000; size <= 9000; size += 4000) {
		memset(opts, 0, sizeof opts);
		for (int i = 0; i + 1 < size; i++)
			opts[i] = i % 10 == 9 ? ',' : 'o';
		strcpy(text, "first /a ext4 rw 0 0\noverlay /merged overlay ");
		strcat(text, opts);
		strcat(text, " 0 1\n# note\nlast /b tmpfs ro 3 4\n");
		FILE *f = setmntent(table_path(text), "r");
		struct mntent *m = getmntent(f);
		CHECK(m != NULL && strcmp(m->mnt_fsname, "first") == 0);
		m = getmntent(f);
		CHECK(m != NULL);
		if (m) {
			CHECK_STR(m->mnt_fsname, "overlay");
			CHECK_STR(m->mnt_type, "overlay");
			CHECK_INT(strlen(m->mnt_opts), size - 1);
			CHECK(strcmp(m->mnt_opts, opts) == 0);
			CHECK_INT(m->mnt_passno, 1);
		}
		char *grown = m ? m->mnt_fsname : NULL;
		m = getmntent(f);
		CHECK(m != NULL);
		if (m) {
			check_entry(m, &(struct want){"last", "/b", "tmpfs", "ro", 3, 4});
			CHECK(m->mnt_fsname == grown);
		}
		CHECK(getmntent(f) == NULL);
		endmntent(f);
	}
}

static void missing_file(void)
{
	errno = 0;
	CHECK(setmntent(scratch_path("missing"), "r") == NULL);
	CHECK_INT(errno, ENOENT);
}

/* The caller's buffer ends at an inaccessible page, so a byte read or written past it ends
   the test with a fault. */
static char *buffer_at_page_end(int size)
{
	static char *pages;
	if (!pages) {
		pages = mmap(NULL, 8192, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
		mprotect(pages + 4096, 4096, PROT_NONE);
	}
	memset(pages + 4096 - size, 'Z', (size_t)size);
	return pages + 4096 - size;
}

static int inside(const char *s, const char *buf, int size)
{
	return s >= buf && s + strlen(s) < buf + size;
}

static void bounds(void)
{
	struct mntent e;
	static const struct {
		const char *text;
		int size;
		int entries;
	} rows[] = {
		/* A long line arrives in pieces of size - 1 bytes, each taken as a line. */
		{"a b c d e f g h i\n", 7, 3},
		{"aaaa bbbb cccc dddd eeee ffff\n", 10, 0},
		{"aaaa bbbb cccc dddd eeee ffff\n", 12, 2},
		{"aaaa bbbb cccc dddd eeee ffff\n", 16, 2},
		{"a b c d 1 2", 12, 1},
		{"a b c d 1 2", 11, 1},
		{"a b c d 1 2", 5, 0},
		{"one two\n", 4, 0},
		{"a b c\n", 1, 0},
		{"a b c\n", 0, 0},
		{"a b c\n", -5, 0},
		{"", 8, 0},
		{"\n\n#\n", 8, 0},
		/* Blanks longer than the buffer come in pieces, each passed over. */
		{"          \n  # x\n        a b c\n", 4, 0},
		{"          \n  # x\n       a b c\n", 8, 1},
		{"   ", 2, 0},
	};
	for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++) {
		int size = rows[i].size > 0 ? rows[i].size : 1;
		char *buf = buffer_at_page_end(size);
		FILE *f = setmntent(table_path(rows[i].text), "r");
		int n = 0;
		struct mntent *m;
		while (n < 10 && (m = getmntent_r(f, &e, buf, rows[i].size)) != NULL) {
			n++;
			CHECK(inside(m->mnt_fsname, buf, size) && inside(m->mnt_dir, buf, size) &&
			      inside(m->mnt_type, buf, size));
		}
		if (n != rows[i].entries) {
			check_put("    row ");
			check_put_num(i);
			check_put("\n");
		}
		CHECK_INT(n, rows[i].entries);
		endmntent(f);
	}
	{
		FILE *f = setmntent(table_path("x y z\n"), "r");
		CHECK(getmntent_r(NULL, &e, buffer_at_page_end(8), 8) == NULL);
		CHECK(getmntent_r(f, NULL, buffer_at_page_end(8), 8) == NULL);
		CHECK(getmntent_r(f, &e, NULL, 8) == NULL);
		endmntent(f);
	}
}

int main(void)
{
	if (scratch_open("mntent") != 0) {
		check_put("cannot make the scratch directory\n");
		return 1;
	}
	whole_table();
	blank_lines_pass();
	last_line_without_newline();
	one_buffer();
	long_lines();
	missing_file();
	bounds();
	static const char *const files[] = {"table", NULL};
	scratch_close(files);
	return check_done();
}
