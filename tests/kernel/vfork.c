/* vfork.c: after vfork the parent continues with the child's process id and its own stack
   intact, whether the child ends with _exit or replaces itself with execve. */
#include <errno.h>
#include <unistd.h>
#include <sys/wait.h>
#include "check.h"

extern char **environ;

/* Fills a stack frame below the caller's, as a child running on the borrowed stack would. */
__attribute__((noinline)) static int scribble(int seed)
{
	volatile int junk[64];
	for (int i = 0; i < 64; i++)
		junk[i] = seed * i;
	return junk[seed & 63];
}

static int child_status(pid_t pid)
{
	int status = -1;
	CHECK_INT(wait4(pid, &status, 0, 0), pid);
	return status;
}

static void vfork_exit(void)
{
	volatile int frame[16];
	for (int i = 0; i < 16; i++)
		frame[i] = 1000 + i;
	pid_t me = getpid();
	pid_t pid = vfork();
	if (pid == 0) {
		scribble(7);
		_exit(42);
	}
	CHECK(pid > 0 && pid != me);
	for (int i = 0; i < 16; i++)
		CHECK_INT(frame[i], 1000 + i);
	int status = child_status(pid);
	CHECK(WIFEXITED(status));
	CHECK_INT(WEXITSTATUS(status), 42);
}

static void vfork_execve(const char *path, int want)
{
	volatile int frame[16];
	for (int i = 0; i < 16; i++)
		frame[i] = 2000 + i;
	char *argv[] = {(char *)path, 0};
	pid_t pid = vfork();
	if (pid == 0) {
		execve(path, argv, environ);
		_exit(127);
	}
	CHECK(pid > 0);
	for (int i = 0; i < 16; i++)
		CHECK_INT(frame[i], 2000 + i);
	int status = child_status(pid);
	CHECK(WIFEXITED(status));
	CHECK_INT(WEXITSTATUS(status), want);
}

int main(void)
{
	vfork_exit();
	vfork_execve("/bin/true", 0);
	vfork_execve("/bin/false", 1);
	vfork_execve("/nonexistent/program", 127);
	/* A second round proves the first left the parent's frame chain usable. */
	vfork_exit();
	return check_done();
}
