/* sigdfl PROGRAM [ARG...]: runs PROGRAM with every signal at its default disposition and none
 * blocked. A suite's processes inherit what their starter set: GNU make, for one, hands its
 * commands signals 32 and 33 ignored, which the C library of the machine refuses to touch
 * through sigaction (it keeps them for its threads), so this asks the kernel directly. Built
 * with the machine's own compiler, for the machine. */
#define _GNU_SOURCE
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

int main(int argc, char **argv)
{
	struct { unsigned long handler, flags, restorer, mask; } dfl;
	unsigned long none = 0;

	if (argc < 2)
		return 2;
	memset(&dfl, 0, sizeof dfl);
	for (int sig = 1; sig <= 64; sig++)
		if (sig != SIGKILL && sig != SIGSTOP)
			syscall(SYS_rt_sigaction, sig, &dfl, NULL, sizeof none);
	syscall(SYS_rt_sigprocmask, SIG_SETMASK, &none, NULL, sizeof none);
	execvp(argv[1], argv + 1);
	perror(argv[1]);
	return 127;
}
