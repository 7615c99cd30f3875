// popen.cpp: a stream on a pipe to or from a command run by the shell, and pclose.
#include <stdio.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/wait.h>
#include "stdio/stream.h"

using namespace ember;

extern "C" {

FILE *popen(const char *command, const char *mode)
{
	bool reading = mode[0] == 'r';
	if ((!reading && mode[0] != 'w') || (mode[1] && (mode[1] != 'e' || mode[2]))) {
		errno = EINVAL;
		return nullptr;
	}
	// Both ends close on exec until the child puts its own in place, so no other program
	// started meanwhile inherits them.
	int ends[2];
	if (pipe2(ends, O_CLOEXEC) < 0)
		return nullptr;
	int ours = reading ? ends[0] : ends[1], theirs = reading ? ends[1] : ends[0];
	stream *s = stream_create(ours);
	if (!s) {
		close(ours);
		close(theirs);
		return nullptr;
	}
	pid_t pid = fork();
	if (pid == 0) {
		// The streams of earlier popen calls are the parent's business alone.
		for (stream *t = stream_list_anchor.forward_link; t != &stream_list_anchor; t = t->forward_link)
			if (t->child)
				close(t->descriptor);
		int target = reading ? 1 : 0;
		if (theirs != target ? dup2(theirs, target) < 0 : fcntl(target, F_SETFD, 0) < 0)
			_exit(127);
		char *argv[] = {const_cast<char *>("sh"), const_cast<char *>("-c"), const_cast<char *>(command), nullptr};
		execve("/bin/sh", argv, environ);
		_exit(127);
	}
	close(theirs);
	if (pid < 0 || (!mode[1] && fcntl(ours, F_SETFD, 0) < 0)) {
		int saved = errno;
		fclose(s);
		if (pid > 0)
			waitpid(pid, nullptr, 0);
		errno = saved;
		return nullptr;
	}
	s->child = pid;
	return s;
}

// The status is the command's as waitpid gives it; a wait interrupted by a signal is taken up
// again, since the child must not be left behind.
int pclose(FILE *s)
{
	pid_t pid = s->child;
	if (pid <= 0) {
		errno = ECHILD;
		return -1;
	}
	fclose(s);
	int status;
	pid_t result;
	do
		result = waitpid(pid, &status, 0);
	while (result < 0 && errno == EINTR);
	return result < 0 ? -1 : status;
}

}
