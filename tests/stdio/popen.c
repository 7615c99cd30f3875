/* popen: streams on pipes from and to a command of the shell. pclose returns the command's
   status; a command never sees the streams of earlier popen calls; "e" marks the stream's
   descriptor close-on-exec; a mode other than "r" or "w" (with "e") is refused. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/wait.h>
#include "check.h"
#include "../kernel/scratch.h"

int main(void)
{
	if (scratch_open("popen") != 0) {
		check_put("cannot make the scratch directory\n");
		return 1;
	}
	/* Reading: the lines and the status, by table. */
	static const struct { const char *command; const char *first; int status; } reads[] = {
		{"echo hello; echo world", "hello\n", 0},
		{"printf 'no newline'; exit 3", "no newline", 3},
		{"exit 7", NULL, 7},
	};
	for (unsigned i = 0; i < sizeof reads / sizeof reads[0]; i++) {
		FILE *f = popen(reads[i].command, "r");
		CHECK(f != NULL);
		if (!f)
			continue;
		char line[64];
		CHECK_STR(fgets(line, sizeof line, f), reads[i].first);
		/* The rest too, so that no write of the command meets a closed pipe. */
		while (fgetc(f) != EOF) {}
		int status = pclose(f);
		CHECK(WIFEXITED(status));
		CHECK_INT(WEXITSTATUS(status), reads[i].status);
	}

	/* Writing, to a command that stores what it reads. */
	char command[128];
	const char *path = scratch_path("out");
	snprintf(command, sizeof command, "cat > %s", path);
	FILE *f = popen(command, "w");
	CHECK(f != NULL);
	CHECK_INT(fprintf(f, "line %d\n", 1), 7);
	CHECK_INT(fputs("line 2\n", f), 7);
	CHECK_INT(pclose(f), 0);
	char got[64] = {0};
	int fd = open(path, O_RDONLY);
	CHECK_INT(read(fd, got, sizeof got), 14);
	close(fd);
	CHECK_STR(got, "line 1\nline 2\n");

	/* The shell of a later popen holds none of the earlier streams' descriptors: with the
	   writing end of the first one open there, its cat would never end. */
	FILE *first = popen("cat >/dev/null; echo done", "r");
	FILE *writer = popen(command, "w");
	CHECK(!(fcntl(fileno(writer), F_GETFD) & FD_CLOEXEC));
	snprintf(command, sizeof command, "ls /proc/$$/fd");
	FILE *lister = popen(command, "r");
	char line[64];
	int seen = 0;
	while (fgets(line, sizeof line, lister))
		if (atoi(line) == fileno(writer) || atoi(line) == fileno(first))
			seen = 1;
	CHECK(!seen);
	CHECK_INT(pclose(lister), 0);
	CHECK_INT(pclose(writer), 0);
	pclose(first);

	/* "e": close-on-exec. */
	f = popen("true", "re");
	CHECK(fcntl(fileno(f), F_GETFD) & FD_CLOEXEC);
	CHECK_INT(pclose(f), 0);

	static const char *const bad[] = {"", "rw", "r+", "x", "we+", "er"};
	for (unsigned i = 0; i < sizeof bad / sizeof bad[0]; i++) {
		errno = 0;
		CHECK(popen("true", bad[i]) == NULL);
		CHECK_INT(errno, EINVAL);
	}

	/* A stream popen did not make is not pclose's to close. */
	f = tmpfile();
	errno = 0;
	CHECK_INT(pclose(f), -1);
	CHECK_INT(errno, ECHILD);
	fclose(f);

	static const char *const files[] = {"out", NULL};
	scratch_close(files);
	return check_done();
}
