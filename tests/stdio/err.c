/* err.c: the err.h family and psignal, each run in a child whose standard error is a pipe:
   "name: message: error text" with the name taken from argv[0], and err's exit status. */
#include <err.h>
#include <errno.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/wait.h>
#include "check.h"

static void call_vwarn(const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	vwarn(format, ap);
	va_end(ap);
}

static void call_vwarnx(const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	vwarnx(format, ap);
	va_end(ap);
}

/* verr never returns, since it exits with the given status, so no va_end follows; call_verrx below
   relies on verrx in the same way. */
static void call_verr(int status, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	verr(status, format, ap);
}

static void call_verrx(int status, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	verrx(status, format, ap);
}

/* Runs case number which in a child; what it wrote to descriptor 2 goes into out. */
static int run(int which, char *out, size_t size)
{
	/* Each case runs in its own child so that err's exit and the redirected descriptor 2 leave the
	   test process as it was. */
	int fds[2];
	if (pipe(fds) != 0)
		return -1;
	pid_t pid = fork();
	if (pid == 0) {
		/* Only the child's standard error points into the pipe; the parent keeps reporting check
		   results on its own. */
		dup2(fds[1], 2);
		close(fds[0]);
		switch (which) {
		case 0: errno = ENOENT; warn("x %d", 5); break;
		case 1: warnx("y %s", "z"); break;
		case 2: errno = EACCES; warn(NULL); break;
		case 3: warnx(NULL); break;
		case 4: errno = EPERM; err(3, "bad %s", "q"); break;
		case 5: errno = EPERM; errx(4, "plain %c", '!'); break;
		case 6: errno = EEXIST; err(5, NULL); break;
		case 7: errno = ENOENT; call_vwarn("v%d", 1); break;
		case 8: call_vwarnx("v%d", 2); break;
		case 9: errno = EBADF; call_verr(6, "v%d", 3); break;
		case 10: call_verrx(7, "v%d", 4); break;
		case 11: psignal(SIGINT, "got"); break;
		case 12: psignal(SIGTERM, NULL); break;
		case 13: psignal(SIGTERM, ""); break;
		}
		/* Warn and psignal cases return here and end with status 0; err cases have already exited
		   with theirs. */
		_exit(0);
	}
	/* The parent must drop its write end, or the read loop below would never see end of file after
	   the child exits. */
	close(fds[1]);
	size_t got = 0;
	ssize_t n;
	/* One byte is always kept free for the terminator; with 256 bytes, at most 255 are read. */
	while (got + 1 < size && (n = read(fds[0], out + got, size - 1 - got)) > 0)
		got += (size_t)n;
	out[got] = 0;
	close(fds[0]);
	int status = -1;
	wait4(pid, &status, 0, NULL);
	/* 100 is outside the expected statuses (0 and 3 to 7), so a child killed by a signal fails the
	   check. */
	return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

static char *join(char *buf, const char *a, const char *b, const char *c, const char *d)
{
	strcpy(buf, a);
	strcat(buf, b);
	strcat(buf, c);
	strcat(buf, d);
	return buf;
}

int main(int argc, char **argv)
{
	/* For err.sh's trace: one message of each kind, each to go out in one write. */
	if (argc > 1) {
		errno = ENOENT;
		warn("traced %d", 1);
		warnx("traced %s", "two");
		psignal(SIGINT, "traced");
		return 0;
	}
	const char *slash = strrchr(argv[0], '/');
	const char *name = slash ? slash + 1 : argv[0];
	/* warn prints the part after the last slash, which is why name strips the directory. */
	CHECK(program_invocation_name == argv[0]);

	/* Each strerror text is copied because a later strerror call may overwrite the text an earlier
	   one returned. */
	char e_noent[80], e_acces[80], e_perm[80], e_exist[80], e_badf[80];
	strcpy(e_noent, strerror(ENOENT));
	strcpy(e_acces, strerror(EACCES));
	strcpy(e_perm, strerror(EPERM));
	strcpy(e_exist, strerror(EEXIST));
	strcpy(e_badf, strerror(EBADF));
	char want[14][160];
	/* These texts leave out the program name, which the loop puts in front; with a null format,
	   case 2 prints only the error text after the colon, and case 3 prints just the colon. */
	join(want[0], ": x 5: ", e_noent, "\n", "");
	join(want[1], ": y z\n", "", "", "");
	join(want[2], ": ", e_acces, "\n", "");
	join(want[3], ": \n", "", "", "");
	join(want[4], ": bad q: ", e_perm, "\n", "");
	join(want[5], ": plain !\n", "", "", "");
	join(want[6], ": ", e_exist, "\n", "");
	join(want[7], ": v1: ", e_noent, "\n", "");
	join(want[8], ": v2\n", "", "", "");
	join(want[9], ": v3: ", e_badf, "\n", "");
	join(want[10], ": v4\n", "", "", "");
	static const int status[14] = {0, 0, 0, 0, 3, 4, 5, 0, 0, 6, 7, 0, 0, 0};
	for (int i = 0; i < 14; i++) {
		char out[256], expected[256];
		/* psignal prints no program name: "got: " before the signal text, or the bare text when
		   the prefix is null or empty. */
		if (i >= 11)
			strcpy(expected, i == 11 ? join(want[i], "got: ", strsignal(SIGINT), "\n", "")
			                         : join(want[i], strsignal(SIGTERM), "\n", "", ""));
		else
			join(expected, name, want[i], "", "");
		CHECK_INT(run(i, out, sizeof out), status[i]);
		CHECK_STR(out, expected);
	}
	return check_done();
}
