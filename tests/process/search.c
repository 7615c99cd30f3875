/* search.c: the exec family and its PATH search (run by search.sh, which passes the fixture
   directory): candidate order, the empty element, elements ending in '/', over-long elements,
   the errors that go on and the ones that stop, and what each front end passes on. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include <sys/wait.h>
#include "check.h"

static const char *dir;
static char marker[512];

/* Runs body in a child whose environment holds only PATH (none when path is null), in the
   fixture's work directory. Returns the recorded line, or "errno N" when exec returned. */
static const char *run(const char *path, void (*body)(void))
{
	static char result[8192];
	static char path_entry[8192];
	static char *env[2];
	pid_t pid = fork();
	if (pid == 0) {
		env[0] = 0;
		if (path) {
			snprintf(path_entry, sizeof path_entry, "PATH=%s", path);
			env[0] = path_entry;
		}
		environ = env;
		if (chdir("work"))
			_exit(99);
		errno = 0;
		body();
		_exit(100 + errno);
	}
	int status = -1;
	waitpid(pid, &status, 0);
	int fd = open(marker, O_RDONLY);
	ssize_t n = fd < 0 ? 0 : read(fd, result, sizeof result - 1);
	if (fd >= 0)
		close(fd);
	unlink(marker);
	result[n > 0 ? n : 0] = 0;
	if (n > 0 && result[n - 1] == '\n')
		result[n - 1] = 0;
	if (WIFEXITED(status) && WEXITSTATUS(status) >= 100 && !n)
		snprintf(result, sizeof result, "errno %d", WEXITSTATUS(status) - 100);
	else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
		snprintf(result, sizeof result, "status %#x", status);
	return result;
}

static char *const tool_argv[] = {"tool", "one", "two", 0};
static char *const mark_env[] = {"EMBER_MARK=given", 0};
static const char *file;

static void do_execvp(void)
{
	execvp(file, tool_argv);
}

static char *expand(const char *pattern)
{
	static char text[2][8192];
	static int which;
	which ^= 1;
	snprintf(text[which], sizeof text[which], pattern, dir, dir, dir);
	return text[which];
}

static void search_order(void)
{
	static const struct {
		const char *path, *file, *want;
	} cases[] = {
		{":%s/A", "tool", "tool|one two|unset"},
		{"%s/nothing:", "tool", "tool|one two|unset"},
		{"%s/nothing::%s/A", "tool", "tool|one two|unset"},
		{"", "tool", "tool|one two|unset"},
		{"%s/A:%s/B", "tool", "%s/A/tool|one two|unset"},
		{"%s/nothing:%s/B:%s/A", "tool", "%s/B/tool|one two|unset"},
		{"%s/A/", "tool", "%s/A/tool|one two|unset"},
		{"%s/A//", "tool", "%s/A//tool|one two|unset"},
		{"%s/noexec:%s/B", "tool", "%s/B/tool|one two|unset"},
		{"%s/noexec:%s/nothing", "tool", "errno 2"},
		{"%s/noexec", "tool", "errno 13"},
		{"%s/junk:%s/A", "tool", "errno 8"},
		{"%s/nothing:%s/junk:%s/A", "tool", "errno 8"},
		{"%s/A", "./tool", "./tool|one two|unset"},
		{"%s/A", "../B/tool", "../B/tool|one two|unset"},
		{"%s/A", "", "errno 2"},
		/* Without PATH the current directory is not searched. */
		{0, "tool", "errno 2"},
	};
	for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		file = cases[i].file;
		const char *got = run(cases[i].path ? expand(cases[i].path) : 0, do_execvp);
		if (!check_report(check_str_eq(got, expand(cases[i].want)), __FILE__, __LINE__,
		                  "search case")) {
			check_put("    case ");
			check_put_num(i);
			check_put(": got \"");
			check_put(got);
			check_put("\", want \"");
			check_put(expand(cases[i].want));
			check_put("\"\n");
		}
	}
}

static void do_default_shell(void)
{
	char *argv[] = {"sh", "-c", "echo default >> \"$0\"", marker, 0};
	execvp("sh", argv);
}

/* An element whose candidate is exactly `total` bytes long: the directory A reached through
   "/." steps, so a candidate that is tried runs A's tool. */
static char *long_element(size_t total)
{
	static char element[8192];
	size_t base = strlen(dir) + 2, room = total - strlen("/tool") - base;
	snprintf(element, sizeof element, "%s/A", dir);
	char *p = element + base;
	if (room % 2)
		*p++ = '/';
	for (size_t k = 0; k < room / 2; k++)
		*p++ = '/', *p++ = '.';
	*p = 0;
	return element;
}

static void long_elements(void)
{
	static char path[8192], want[8192];
	file = "tool";
	/* 4095 bytes and the terminator fill the buffer: tried. */
	snprintf(path, sizeof path, "%s:%s/B", long_element(4095), dir);
	snprintf(want, sizeof want, "%s/tool|one two|unset", long_element(4095));
	CHECK_INT(strlen(want), 4095 + strlen("|one two|unset"));
	CHECK_STR(run(path, do_execvp), want);
	/* One byte more: skipped, and the next element is tried. */
	snprintf(path, sizeof path, "%s:%s/B", long_element(4096), dir);
	snprintf(want, sizeof want, "%s/B/tool|one two|unset", dir);
	CHECK_STR(run(path, do_execvp), want);
}

static char a_tool[600];

static void do_execl(void) { execl(a_tool, "tool", "x", "y", (char *)0); }
static void do_execl_empty(void) { execl(a_tool, (char *)0); }
static void do_execle(void) { execle(a_tool, "tool", "x", (char *)0, mark_env); }
static void do_execv(void) { execv(a_tool, tool_argv); }
static void do_execlp(void) { execlp("tool", "tool", "x", (char *)0); }
static void do_execlpe(void) { execlpe("tool", "tool", (char *)0, mark_env); }
static void do_execvpe(void) { execvpe("tool", tool_argv, mark_env); }

static void front_ends(void)
{
	snprintf(a_tool, sizeof a_tool, "%s/A/tool", dir);
	static char b_path[600];
	snprintf(b_path, sizeof b_path, "%s/B", dir);
	CHECK_STR(run(b_path, do_execl), expand("%s/A/tool|x y|unset"));
	CHECK_STR(run(b_path, do_execl_empty), expand("%s/A/tool||unset"));
	CHECK_STR(run(b_path, do_execle), expand("%s/A/tool|x|given"));
	CHECK_STR(run(b_path, do_execv), expand("%s/A/tool|one two|unset"));
	CHECK_STR(run(b_path, do_execlp), expand("%s/B/tool|x|unset"));
	/* The search follows the caller's PATH; the program gets the given environment. */
	CHECK_STR(run(b_path, do_execlpe), expand("%s/B/tool||given"));
	CHECK_STR(run(b_path, do_execvpe), expand("%s/B/tool|one two|given"));
}

int main(int argc, char **argv)
{
	if (argc < 2 || chdir(argv[1]))
		return 2;
	dir = argv[1];
	snprintf(marker, sizeof marker, "%s/marker", dir);
	search_order();
	CHECK_STR(run(0, do_default_shell), "default");
	long_elements();
	front_ends();
	return check_done();
}
