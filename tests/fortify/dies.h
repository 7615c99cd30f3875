/* dies.h: the checked tests' cases and the child that must die. A case is called as
   call(plain, n): with plain 0 it makes the checked call, with 1 the same call through a
   pointer to the plain function, and it returns a summary of the result and the bytes
   written, so that a call that fits can be compared with the plain one. */
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>
#include "check.h"

struct checked_case {
	const char *name;
	long (*call)(int plain, size_t n);
	size_t fits, overflows;
};

/* A hash of the bytes and the result, so two calls can be compared. */
static long summary(const void *bytes, size_t len, long result)
{
	const unsigned char *p = (const unsigned char *)bytes;
	unsigned long h = (unsigned long)result * 31u;
	while (len--)
		h = h * 33u + *p++;
	return (long)h;
}

/* The child's standard error goes into a pipe; it must end by SIGABRT after writing
   "PROGRAM: REPORT\n" as its first line. */
static int dies_with(const char *program, long (*call)(int, size_t), size_t n, const char *report)
{
	int out[2];
	char got[200], want[200];
	if (pipe(out) != 0)
		return 0;
	pid_t child = fork();
	if (child == 0) {
		dup2(out[1], 2);
		call(0, n);
		_exit(0);
	}
	close(out[1]);
	ssize_t len = 0, r;
	while (len < (ssize_t)sizeof got - 1 && (r = read(out[0], got + len, sizeof got - 1 - len)) > 0)
		len += r;
	got[len] = 0;
	close(out[0]);
	/* The emulator may add a line of its own about the signal. */
	char *end = strchr(got, '\n');
	if (end)
		end[1] = 0;
	int status = 0;
	waitpid(child, &status, 0);
	strcpy(want, program);
	strcat(want, ": ");
	strcat(want, report);
	strcat(want, "\n");
	CHECK(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
	CHECK_STR(got, want);
	return 1;
}

static const char overflow_report[] = "*** buffer overflow detected ***: terminated";

static void run_cases(const char *program, const struct checked_case *cases, size_t count)
{
	for (size_t i = 0; i < count; i++) {
		int failures = check_failures;
		long want = cases[i].call(1, cases[i].fits);
		long got = cases[i].call(0, cases[i].fits);
		if (!check_report(got == want, __FILE__, __LINE__, cases[i].name)) {
			check_put("    the call that fits differs from the plain one\n");
		}
		dies_with(program, cases[i].call, cases[i].overflows, overflow_report);
		if (check_failures != failures) {
			check_put("    in case ");
			check_put(cases[i].name);
			check_put("\n");
		}
	}
}
