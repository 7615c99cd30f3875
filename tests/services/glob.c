/* glob: patterns over a scratch tree of files and directories, each flag, brace and tilde
   expansion, a directory that cannot be read, and globfree. */
#include <errno.h>
#include <fcntl.h>
#include <glob.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/stat.h>
#include "check.h"

/* Scratch directory path, filled in by mkdtemp in main; check_patterns builds an absolute pattern
   from it and check_tilde uses it as HOME, so both must run after main has made it and moved into
   it. */
static char top[64];

static void touch(const char *name)
{
	/* The files stay empty because glob matches only names; O_TRUNC lets a rerun over an existing
	   name still succeed. */
	int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
	CHECK(fd >= 0);
	close(fd);
}

/* The names glob gives, joined by single spaces, or "(N)" for result N other than 0. */
static const char *run(const char *pattern, int flags)
{
	/* Static, so the returned text outlives the call but is overwritten by the next run; each
	   caller compares it before calling again. */
	static char out[512];
	glob_t g;
	int rc = glob(pattern, flags, 0, &g);
	if (rc != 0) {
		out[0] = '(';
		/* Only a single-digit code reads back correctly, for example rc 3 gives "(3)". */
		out[1] = (char)('0' + rc);
		out[2] = ')';
		out[3] = 0;
		return out;
	}
	out[0] = 0;
	for (size_t i = 0; i < g.gl_pathc; i++) {
		if (i)
			strcat(out, " ");
		strcat(out, g.gl_pathv[i]);
	}
	/* glob ends the vector with a null just past the last name. */
	CHECK(g.gl_pathv[g.gl_pathc] == 0);
	/* The names are already copied into out, so the vector can be freed before returning. */
	globfree(&g);
	return out;
}

static void check_patterns(void)
{
	/* Each want lists the names in glob's order: sorted within one pattern, but brace alternatives
	   come in the order written, so "{b,a}.c" gives "b.c a.c". A "*" skips dot files unless
	   GLOB_PERIOD is set, while ".*" also yields "." and "..". */
	static const struct {
		const char *pattern;
		int flags;
		const char *want;
	} cases[] = {
		{ "*.c", 0, "a.c b.c" },
		{ "?.c", 0, "a.c b.c" },
		{ "[ab]*.h", 0, "ab.h" },
		{ "*", 0, "a.c ab.h b.c dir1 dir2 star* starx" },
		{ "*", GLOB_PERIOD, ".hidden a.c ab.h b.c dir1 dir2 star* starx" },
		{ ".*", 0, ". .. .hidden" },
		{ ".h*", 0, ".hidden" },
		{ ".", 0, "." },
		{ "dir*/x.c", 0, "dir1/x.c dir2/x.c" },
		{ "*/*.c", 0, "dir1/x.c dir2/x.c" },
		{ "*/", 0, "dir1/ dir2/" },
		{ "d*", GLOB_MARK, "dir1/ dir2/" },
		{ "*", GLOB_ONLYDIR, "dir1 dir2" },
		{ "dir2/*/z.c", 0, "dir2/sub/z.c" },
		{ "dir2//sub/*", 0, "dir2/sub/z.c" },
		{ "a.c", 0, "a.c" },
		{ "dir1/y.txt", 0, "dir1/y.txt" },
		{ "zz", 0, "(3)" },
		{ "", 0, "(3)" },
		{ "dir1/", 0, "dir1/" },
		{ "a.c/", 0, "(3)" },
		{ "zz*", 0, "(3)" },
		{ "zz*", GLOB_NOCHECK, "zz*" },
		{ "zz", GLOB_NOMAGIC, "zz" },
		{ "zz*", GLOB_NOMAGIC, "(3)" },
		{ "a.c/*", 0, "(3)" },
		{ "star*", 0, "star* starx" },
		{ "star\\*", 0, "star*" },
		{ "sta\\r?", 0, "star* starx" },
		{ "star\\*", GLOB_NOESCAPE, "(3)" },
		{ "{b,a}.c", GLOB_BRACE, "b.c a.c" },
		{ "{b,a}.c", 0, "(3)" },
		{ "dir{1,2}/{x,y}*", GLOB_BRACE, "dir1/x.c dir1/y.txt dir2/x.c" },
		{ "{dir{2,1},a}*", GLOB_BRACE, "dir2 dir1 a.c ab.h" },
		{ "{}", GLOB_BRACE | GLOB_NOCHECK, "{}" },
	};
	for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
		const char *got = run(cases[i].pattern, cases[i].flags);
		/* The pattern is printed before CHECK_STR records the failure, so the report shows which
		   row went wrong. */
		if (!check_str_eq(got, cases[i].want)) {
			check_put("    pattern: ");
			check_put(cases[i].pattern);
			check_put("\n");
		}
		CHECK_STR(got, cases[i].want);
	}

	/* An absolute pattern gives absolute names. */
	char pattern[128];
	strcpy(pattern, top);
	strcat(pattern, "/dir1/*");
	glob_t g;
	CHECK_INT(glob(pattern, 0, 0, &g), 0);
	CHECK_INT(g.gl_pathc, 2);
	CHECK(strncmp(g.gl_pathv[0], top, strlen(top)) == 0);
	CHECK_STR(g.gl_pathv[0] + strlen(top), "/dir1/x.c");
	/* GLOB_MAGCHAR is set because the pattern holds a wildcard. */
	CHECK(g.gl_flags & GLOB_MAGCHAR);
	globfree(&g);
	CHECK(g.gl_pathv == 0);
}

static void check_offsets_and_append(void)
{
	glob_t g;
	/* With GLOB_DOOFFS, gl_offs must be set before the call; that many null slots come before the
	   names, so the first name is at index 2. */
	g.gl_offs = 2;
	CHECK_INT(glob("a.c", GLOB_DOOFFS, 0, &g), 0);
	CHECK_INT(g.gl_pathc, 1);
	CHECK(g.gl_pathv[0] == 0 && g.gl_pathv[1] == 0);
	CHECK_STR(g.gl_pathv[2], "a.c");
	/* An append keeps the offset slots and adds after the existing names: a.c at 2, ab.h at 3, and
	   the closing null at 4, which is gl_offs plus gl_pathc. */
	CHECK_INT(glob("*.h", GLOB_DOOFFS | GLOB_APPEND, 0, &g), 0);
	CHECK_INT(g.gl_pathc, 2);
	CHECK(g.gl_pathv[0] == 0 && g.gl_pathv[1] == 0);
	CHECK_STR(g.gl_pathv[2], "a.c");
	CHECK_STR(g.gl_pathv[3], "ab.h");
	CHECK(g.gl_pathv[4] == 0);
	/* No match leaves what was there. */
	CHECK_INT(glob("zz*", GLOB_DOOFFS | GLOB_APPEND, 0, &g), GLOB_NOMATCH);
	CHECK_INT(g.gl_pathc, 2);
	globfree(&g);

	CHECK_INT(glob("b.c", 0, 0, &g), 0);
	CHECK_INT(glob("dir1/*", GLOB_APPEND, 0, &g), 0);
	CHECK_INT(g.gl_pathc, 3);
	CHECK_STR(g.gl_pathv[0], "b.c");
	CHECK_STR(g.gl_pathv[1], "dir1/x.c");
	CHECK_STR(g.gl_pathv[2], "dir1/y.txt");
	globfree(&g);

	/* Without GLOB_NOSORT the names are sorted; with it all are still there. */
	CHECK_INT(glob("*", GLOB_NOSORT, 0, &g), 0);
	CHECK_INT(g.gl_pathc, 7);
	globfree(&g);
}

static void check_tilde(void)
{
	/* HOME points at the scratch tree, so "~/a.c" expands to top followed by "/a.c". */
	setenv("HOME", top, 1);
	char want[128];
	strcpy(want, top);
	strcat(want, "/a.c");
	CHECK_STR(run("~/a.c", GLOB_TILDE), want);
	/* Without GLOB_TILDE the "~" stays literal, and no entry named "~" exists. */
	CHECK_STR(run("~/a.c", 0), "(3)");
	strcpy(want, top);
	strcat(want, "/dir1/x.c");
	CHECK_STR(run("~/d*1/x*", GLOB_TILDE), want);
	/* An unknown user under GLOB_TILDE_CHECK is a failure; GLOB_NOCHECK turns that failure into
	   the pattern itself. */
	CHECK_STR(run("~nobody-here/x", GLOB_TILDE_CHECK | GLOB_NOCHECK), "~nobody-here/x");
	CHECK_STR(run("~nobody-here/x", GLOB_TILDE_CHECK), "(3)");
}

/* Filled in by note_failure so check_unreadable can see which directory failed and why. */
static const char *failed_path;
static int failed_error;

static int note_failure(const char *path, int error)
{
	failed_path = path;
	failed_error = error;
	/* Returning 0 lets glob go on past the directory it could not open. */
	return 0;
}

static int stop_at_failure(const char *path, int error)
{
	(void)path;
	(void)error;
	/* A non-zero return makes glob stop with GLOB_ABORTED. */
	return 1;
}

/* A symbolic link to itself is a directory name that cannot be opened. */
static void check_unreadable(void)
{
	/* The link names itself, so opening "loop" as a directory fails with ELOOP. */
	CHECK(symlink("loop", "loop") == 0);
	glob_t g;
	CHECK_INT(glob("loop/*", 0, note_failure, &g), GLOB_NOMATCH);
	CHECK_STR(failed_path, "loop");
	CHECK_INT(failed_error, ELOOP);
	CHECK_INT(glob("loop/*", 0, stop_at_failure, &g), GLOB_ABORTED);
	globfree(&g);
	CHECK_INT(glob("loop/*", GLOB_ERR, 0, &g), GLOB_ABORTED);
	globfree(&g);
	/* The names found before the failure are kept. */
	CHECK_INT(glob("{a.c,loop/*}", GLOB_BRACE | GLOB_ERR, 0, &g), GLOB_ABORTED);
	CHECK_INT(g.gl_pathc, 1);
	CHECK_STR(g.gl_pathv[0], "a.c");
	globfree(&g);
	unlink("loop");
}

int main(void)
{
	/* mkdtemp rewrites the XXXXXX in place, which is why top is a writable array and not a
	   literal. */
	strcpy(top, "/tmp/glob-test-XXXXXX");
	if (!CHECK(mkdtemp(top)) || !CHECK(chdir(top) == 0))
		return check_done();
	static const char *const files[] = {
		"a.c", "b.c", "ab.h", ".hidden", "star*", "starx", "dir1/x.c", "dir1/y.txt",
		"dir2/x.c", "dir2/sub/z.c",
	};
	/* The directories come first because touch does not create parent directories. */
	mkdir("dir1", 0755);
	mkdir("dir2", 0755);
	mkdir("dir2/sub", 0755);
	for (size_t i = 0; i < sizeof files / sizeof *files; i++)
		touch(files[i]);

	check_patterns();
	check_offsets_and_append();
	check_tilde();
	check_unreadable();

	/* Files are removed before directories, and dir2/sub before dir2, because rmdir needs an empty
	   directory. */
	for (size_t i = 0; i < sizeof files / sizeof *files; i++)
		unlink(files[i]);
	rmdir("dir2/sub");
	rmdir("dir2");
	rmdir("dir1");
	/* The process leaves the directory before removing it. */
	chdir("/");
	rmdir(top);
	return check_done();
}
