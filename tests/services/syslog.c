/* syslog.c: the lines the logger writes, read back from a plain file that the emulator puts in
   place of /dev/kmsg (syslog.sh builds a private sysroot holding it). Modes: "lines" checks the
   text of each line, "trace" logs a few messages between markers for the kernel call trace,
   "fallback" runs with /dev/kmsg a directory, which cannot be opened for writing. */
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <syslog.h>
#include <unistd.h>
#include <sys/stat.h>
#include "check.h"

static const char *root;    /* the private sysroot, as the host names it */
static const char *capture; /* a host file that stands in for descriptor 2 */

static char expected[4096];
static size_t expected_length;

static void want(const char *text)
{
	size_t n = strlen(text);
	memcpy(expected + expected_length, text, n);
	expected_length += n;
}

static void want_number(unsigned v)
{
	char digits[12], *p = digits + sizeof digits;
	*--p = 0;
	do
		*--p = (char)('0' + v % 10);
	while (v /= 10);
	want(p);
}

static void want_run(char c, size_t n)
{
	memset(expected + expected_length, c, n);
	expected_length += n;
}

/* Compares the whole content of the file at path with what want() gathered, then starts over. */
static void compare_file(const char *path, int line)
{
	static char got[4096];
	int fd = open(path, O_RDONLY);
	ssize_t n = fd < 0 ? -1 : read(fd, got, sizeof got);
	close(fd);
	if (!check_report(n == (ssize_t)expected_length && memcmp(got, expected, expected_length) == 0,
	                  __FILE__, line, "file holds the expected lines")) {
		check_put("    file: ");
		check_put(path);
		check_put("\n    got  [");
		if (n > 0) {
			got[n < (ssize_t)sizeof got ? n : (ssize_t)sizeof got - 1] = 0;
			check_put(got);
		}
		check_put("]\n    want [");
		expected[expected_length] = 0;
		check_put(expected);
		check_put("]\n");
	}
	expected_length = 0;
}

/* The device file holds exactly the expected lines; the logger is closed and the file emptied,
   so the next case starts closed and writes from the start of the file. */
#define KMSG_HOLDS() kmsg_holds(__LINE__)
static void kmsg_holds(int line)
{
	compare_file("/dev/kmsg", line);
	closelog();
	close(open("/dev/kmsg", O_WRONLY | O_TRUNC));
}

static int saved_stderr = -1;

static void capture_stderr(void)
{
	int fd = open(capture, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	saved_stderr = dup(2);
	dup2(fd, 2);
	close(fd);
}

#define STDERR_HOLDS() stderr_holds(__LINE__)
static void stderr_holds(int line)
{
	fflush(stderr);
	dup2(saved_stderr, 2);
	close(saved_stderr);
	compare_file(capture, line);
}

/* Never log unless /dev/kmsg is what the script put there: the machine's own device is only
   reached when the emulator finds no file of that name in the sysroot. */
static int device_is(unsigned type)
{
	struct stat st;
	int fd = open("/dev/kmsg", O_RDONLY);
	int ok = fd >= 0 && fstat(fd, &st) == 0 && (st.st_mode & S_IFMT) == type;
	close(fd);
	if (!ok)
		check_put("/dev/kmsg is not the sysroot's stand-in; nothing was logged\n");
	return ok;
}

static void log_through(int priority, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	vsyslog(priority, format, ap);
	va_end(ap);
}

static void lines(void)
{
	unsigned pid = (unsigned)getpid();
	static char long_text[2100];

	/* Without openlog: the level of LOG_USER | LOG_INFO (14) is 6. */
	syslog(LOG_USER | LOG_INFO, "started");
	want("<6>started\n");
	KMSG_HOLDS();

	/* Only the level bits make the prefix digit. */
	static const struct { int priority; const char *line; } levels[] = {
		{ 0x1f, "<7>m\n" }, { 8, "<0>m\n" }, { LOG_MAKEPRI(LOG_LOCAL7, LOG_ERR), "<3>m\n" },
		{ LOG_KERN | LOG_EMERG, "<0>m\n" }, { LOG_DAEMON | LOG_DEBUG, "<7>m\n" }, { -1, "<7>m\n" },
	};
	for (size_t i = 0; i < sizeof levels / sizeof levels[0]; i++) {
		syslog(levels[i].priority, "m");
		want(levels[i].line);
	}
	KMSG_HOLDS();

	/* Identity and process id; a later openlog on the open device replaces both. */
	openlog("tool", LOG_PID, LOG_DAEMON);
	syslog(3, "x");
	want("<3>tool[");
	want_number(pid);
	want("]: x\n");
	openlog("tool", 0, 0);
	syslog(3, "x");
	want("<3>tool: x\n");
	openlog("", LOG_PID | LOG_CONS | LOG_NDELAY, 0);
	syslog(LOG_WARNING, "%s=%d", "n", -5);
	want("<4>[");
	want_number(pid);
	want("]: n=-5\n");
	openlog(0, 0, 0);
	syslog(LOG_NOTICE, "plain");
	want("<5>plain\n");
	KMSG_HOLDS();

	/* The first message after closelog has neither identity nor process id. */
	syslog(LOG_ERR, "after close");
	want("<3>after close\n");
	KMSG_HOLDS();

	/* The identity is a copy of at most 31 bytes. */
	char ident[41];
	memset(ident, 'i', 40);
	ident[40] = 0;
	openlog(ident, 0, 0);
	memset(ident, 'z', 40);
	syslog(LOG_INFO, "y");
	want("<6>");
	want_run('i', 31);
	want(": y\n");
	KMSG_HOLDS();

	/* A message that ends in a newline gets no second one; an empty one gets one. */
	syslog(LOG_INFO, "ends\n");
	syslog(LOG_INFO, "%s", "");
	syslog(LOG_INFO, "two\n\n");
	want("<6>ends\n<6>\n<6>two\n\n");
	KMSG_HOLDS();

	/* Cutting: the line before its newline holds at most 1023 bytes. */
	static const struct { size_t length; char last; const char *ident; size_t kept; int newline; } cuts[] = {
		{ 2000, 'a', 0, 1020, 1 },     /* 1024 bytes: prefix, 1020 characters, newline */
		{ 1020, 'a', 0, 1020, 1 },     /* just fits */
		{ 1019, 'a', 0, 1019, 1 },
		{ 1020, '\n', 0, 1020, 0 },    /* its own newline is kept, none added */
		{ 1021, '\n', 0, 1020, 1 },    /* its newline is cut off, one added */
		{ 2000, 'a', "tool", 1014, 1 }, /* "<6>tool: " leaves 1014 */
	};
	for (size_t i = 0; i < sizeof cuts / sizeof cuts[0]; i++) {
		memset(long_text, 'a', cuts[i].length);
		long_text[cuts[i].length - 1] = cuts[i].last;
		long_text[cuts[i].length] = 0;
		if (cuts[i].ident)
			openlog(cuts[i].ident, 0, 0);
		syslog(LOG_INFO, "%s", long_text);
		want("<6>");
		if (cuts[i].ident) {
			want(cuts[i].ident);
			want(": ");
		}
		want_run('a', cuts[i].kept);
		if (cuts[i].kept == cuts[i].length)
			expected[expected_length - 1] = cuts[i].last;
		if (cuts[i].newline)
			want("\n");
		KMSG_HOLDS();
	}

	/* LOG_PERROR: the standard error stream gets the line without its level prefix. */
	capture_stderr();
	openlog("tool", LOG_PERROR | LOG_PID, 0);
	syslog(LOG_ERR, "to both %d", 2);
	want("tool[");
	want_number(pid);
	want("]: to both 2\n");
	STDERR_HOLDS();
	want("<3>tool[");
	want_number(pid);
	want("]: to both 2\n");
	KMSG_HOLDS();

	openlog("w", 0, 0);
	log_through(LOG_CRIT, "%c%x", 'k', 255u);
	want("<2>w: kff\n");
	KMSG_HOLDS();

	/* Levels outside the mask write nothing; 0 reads the mask without changing it, and closelog
	   leaves the mask alone. */
	CHECK_INT(setlogmask(LOG_UPTO(LOG_WARNING)), 0xff);
	CHECK_INT(setlogmask(0), LOG_UPTO(LOG_WARNING));
	syslog(LOG_INFO, "dropped");
	syslog(LOG_DEBUG, "dropped");
	syslog(LOG_USER | LOG_WARNING, "kept");
	want("<4>kept\n");
	KMSG_HOLDS();
	CHECK_INT(setlogmask(LOG_MASK(LOG_DEBUG)), LOG_UPTO(LOG_WARNING));
	syslog(LOG_ERR, "dropped");
	syslog(LOG_DEBUG, "only");
	want("<7>only\n");
	KMSG_HOLDS();
	setlogmask(0xff);
}

/* The device cannot be opened: each line, prefix included, goes to descriptor 2, and each
   message tries the open again. */
static void fallback(void)
{
	unsigned pid = (unsigned)getpid();
	capture_stderr();
	errno = 0;
	openlog("tool", LOG_PID, 0);
	int open_error = errno;
	syslog(LOG_ERR, "x");
	/* LOG_PERROR adds no second copy to a line that is on descriptor 2 already. */
	openlog("tool", LOG_PERROR, 0);
	syslog(LOG_INFO, "once");
	want("<3>tool[");
	want_number(pid);
	want("]: x\n<6>tool: once\n");
	STDERR_HOLDS();
	CHECK_INT(open_error, EISDIR);

	/* The device appears (through the host's name of the stand-in): the next message opens it
	   and keeps the identity. */
	char path[512];
	strcpy(path, root);
	strcat(path, "/dev/kmsg");
	CHECK_INT(rmdir(path), 0);
	close(open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600));
	if (!CHECK(device_is(S_IFREG)))
		return;
	capture_stderr();
	syslog(LOG_INFO, "now");
	want("tool: now\n");
	STDERR_HOLDS();
	want("<6>tool: now\n");
	KMSG_HOLDS();
}

/* Each step is framed by a close of a negative descriptor for syslog.sh to find in the trace. */
static void trace(void)
{
	static char long_text[2001];
	memset(long_text, 'a', 2000);
	close(-1001);
	openlog("t", 0, 0);
	close(-1002);
	syslog(LOG_INFO, "%s %d %s", "one", 2, "three");
	syslog(LOG_INFO, "%s", long_text);
	openlog("t", LOG_PERROR, 0);
	syslog(LOG_INFO, "last\n");
	close(-1003);
	closelog();
	close(-1004);
}

int main(int argc, char **argv)
{
	if (argc < 4)
		return 2;
	root = argv[2];
	capture = argv[3];
	if (strcmp(argv[1], "lines") == 0) {
		if (!device_is(S_IFREG))
			return 1;
		lines();
	} else if (strcmp(argv[1], "fallback") == 0) {
		if (!device_is(S_IFDIR))
			return 1;
		fallback();
	} else if (strcmp(argv[1], "trace") == 0) {
		if (!device_is(S_IFREG))
			return 1;
		trace();
		return 0;
	}
	return check_done();
}
