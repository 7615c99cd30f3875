// system.cpp: running a command through the shell and waiting for it.
#include <stdlib.h>
#include <errno.h>
#include <signal.h>
#include <unistd.h>
#include <sys/wait.h>

namespace {

// The command slot is filled in the child only, so the parent's copy never points at a caller's text.
char *shell_argv[] = {const_cast<char *>("/bin/sh"), const_cast<char *>("-c"), nullptr, nullptr};

struct saved_signals {
	struct sigaction interrupt, quit;
	sigset_t mask;
};

void restore(const saved_signals &saved)
{
	sigaction(SIGINT, &saved.interrupt, nullptr);
	sigaction(SIGQUIT, &saved.quit, nullptr);
	sigprocmask(SIG_SETMASK, &saved.mask, nullptr);
}

}

extern "C" {

int system(const char *command)
{
	// The kernel is given separate new and old records: an emulator may write the old
	// action before it reads the new one.
	struct sigaction ignore = {};
	ignore.sa_handler = SIG_IGN;
	saved_signals saved;
	sigaction(SIGINT, &ignore, &saved.interrupt);
	sigaction(SIGQUIT, &ignore, &saved.quit);
	sigset_t child = {{1ul << (SIGCHLD - 1), 0}};
	sigprocmask(SIG_BLOCK, &child, &saved.mask);

	pid_t pid = fork();
	if (pid == 0) {
		restore(saved);
		shell_argv[2] = const_cast<char *>(command);
		execve(shell_argv[0], shell_argv, environ);
		_exit(127);
	}
	int status;
	int result = pid < 0 ? -1 : waitpid(pid, &status, 0);
	// A wait that failed (interrupted, say) filled in no status word: report the failure.
	int error = errno;
	restore(saved);
	if (result < 0) {
		errno = error;
		return -1;
	}
	return status;
}

}
