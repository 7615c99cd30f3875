/* children.c: the wait family, the process-group shorthands and daemon. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include "check.h"

static pid_t child_exiting(int code)
{
	pid_t pid = fork();
	if (pid == 0)
		_exit(code);
	return pid;
}

static void waiting(void)
{
	int status = -1;
	pid_t pid = child_exiting(3);
	CHECK_INT(wait(&status), pid);
	CHECK(WIFEXITED(status));
	CHECK_INT(WEXITSTATUS(status), 3);

	pid = child_exiting(4);
	CHECK_INT(wait(0), pid);

	struct rusage usage;
	memset(&usage, 0xff, sizeof usage);
	pid = child_exiting(5);
	CHECK_INT(wait3(&status, 0, &usage), pid);
	CHECK_INT(WEXITSTATUS(status), 5);
	CHECK(usage.ru_utime.tv_usec >= 0 && usage.ru_utime.tv_usec < 1000000);

	/* A child blocked on a pipe is not ready for WNOHANG; after the pipe closes it is. */
	int fds[2];
	CHECK_INT(pipe(fds), 0);
	pid = fork();
	if (pid == 0) {
		char c;
		close(fds[1]);
		_exit(read(fds[0], &c, 1) == 0 ? 6 : 7);
	}
	close(fds[0]);
	pid_t other = child_exiting(8);
	CHECK_INT(waitpid(pid, &status, WNOHANG), 0);
	CHECK_INT(waitpid(other, &status, 0), other);
	CHECK_INT(WEXITSTATUS(status), 8);
	close(fds[1]);
	CHECK_INT(waitpid(pid, &status, 0), pid);
	CHECK_INT(WEXITSTATUS(status), 6);

	errno = 0;
	CHECK_INT(waitpid(-1, &status, 0), -1);
	CHECK_INT(errno, ECHILD);
	errno = 0;
	CHECK_INT(wait3(&status, WNOHANG, 0), -1);
	CHECK_INT(errno, ECHILD);
}

static void process_groups(void)
{
	CHECK_INT(getpgrp(), getpgid(0));
	pid_t pid = fork();
	if (pid == 0)
		_exit(setpgrp() == 0 && getpgrp() == getpid() && getpgid(0) == getpid() ? 0 : 1);
	int status = -1;
	waitpid(pid, &status, 0);
	CHECK_INT(status, 0);
}

/* What the daemon reports back through the pipe: its result and session, whether descriptor 0
   is open and where it and 1 and 2 lead, whether the null device's own descriptor was closed,
   and its directory. */
struct daemon_report {
	int result, sid, pid, fd0_open, spare_open, same[3];
	char fd0[64], cwd[256];
};

static void daemon_case(int nochdir, int close_stdin, const char *want_cwd)
{
	int fds[2];
	CHECK_INT(pipe(fds), 0);
	pid_t first = fork();
	if (first == 0) {
		struct daemon_report r;
		memset(&r, 0, sizeof r);
		close(fds[0]);
		if (close_stdin)
			close(0);
		r.result = daemon(nochdir, 0);
		r.sid = getsid(0);
		r.pid = getpid();
		r.fd0_open = fcntl(0, F_GETFD) >= 0;
		/* The lowest free descriptor, where the null device was opened when 0 was taken. */
		r.spare_open = fcntl(fds[0], F_GETFD) >= 0;
		ssize_t n = readlink("/proc/self/fd/0", r.fd0, sizeof r.fd0 - 1);
		r.fd0[n > 0 ? n : 0] = 0;
		for (int fd = 0; fd < 3; fd++) {
			struct stat a, b;
			r.same[fd] = fstat(fd, &a) == 0 && stat("/dev/null", &b) == 0 &&
			             a.st_dev == b.st_dev && a.st_ino == b.st_ino;
		}
		if (!getcwd(r.cwd, sizeof r.cwd))
			r.cwd[0] = 0;
		write(fds[1], &r, sizeof r);
		_exit(0);
	}
	close(fds[1]);
	int status = -1;
	CHECK_INT(waitpid(first, &status, 0), first);
	/* The calling process ends with status 0 as soon as the daemon exists. */
	CHECK_INT(status, 0);
	struct daemon_report r;
	CHECK_INT(read(fds[0], &r, sizeof r), sizeof r);
	close(fds[0]);
	CHECK(r.result > 0);
	CHECK_INT(r.result, r.sid);
	CHECK_INT(r.sid, r.pid);
	CHECK(r.pid != first);
	CHECK_INT(r.fd0_open, 1);
	CHECK_INT(r.spare_open, 0);
	CHECK_STR(r.fd0, "/dev/null");
	for (int fd = 0; fd < 3; fd++)
		CHECK_INT(r.same[fd], 1);
	char here[256];
	CHECK_STR(r.cwd, want_cwd ? want_cwd : getcwd(here, sizeof here));
}

int main(void)
{
	waiting();
	process_groups();
	daemon_case(0, 1, "/");
	daemon_case(1, 0, 0);
	return check_done();
}
