/* arm_child.c: exec and system starting another ARM client (this program, with the argument
   "child"), which answers through its exit status: its argument count, and whether it saw
   EMBER_MARK=given. The emulator started for it finds the sysroot through QEMU_LD_PREFIX. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/wait.h>
#include "check.h"

/* It reads environ directly, matching only a name followed by '='. So HOME does not match HOMEX,
   and an absent name gives a null pointer. */
static const char *lookup(const char *name)
{
	size_t n = strlen(name);
	for (char **e = environ; *e; e++)
		if (!strncmp(*e, name, n) && (*e)[n] == '=')
			return *e + n + 1;
	return 0;
}

static int answer(int argc)
{
	const char *mark = lookup("EMBER_MARK");
	/* The exit status packs 0x40, the argument count and 0x20 for the mark. For example,
	   "arm_child child" with EMBER_MARK=given gives 0x40 | 2 | 0x20 = 0x62. */
	return 0x40 | argc | (mark && !strcmp(mark, "given") ? 0x20 : 0);
}

static const char *self;
static char prefix_entry[1024], path_entry[1024];

static int status_of(int how)
{
	char *const argv[] = {"arm_child", "child", "x", 0};
	char *const envp[] = {prefix_entry, "EMBER_MARK=given", 0};
	pid_t pid = fork();
	if (pid == 0) {
		char *const env[] = {prefix_entry, path_entry, 0};
		/* base is the name after the last '/', found only through PATH by the p variants. */
		const char *base = strrchr(self, '/') + 1;
		switch (how) {
		case 0: execv(self, argv); break;
		case 1: execle(self, "arm_child", "child", (char *)0, envp); break;
		/* PATH's first entry finds nothing, so the search reaches self's own directory. */
		case 2: environ = (char **)env; execvp(base, argv); break;
		case 3: environ = (char **)env; execlpe(base, "arm_child", "child", "x", "y", (char *)0, envp); break;
		}
		/* This runs only when the exec call returns. */
		_exit(127);
	}
	int status = -1;
	waitpid(pid, &status, 0);
	return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int main(int argc, char **argv)
{
	if (argc > 1 && !strcmp(argv[1], "child"))
		return answer(argc);
	if (argc < 2 || !lookup("QEMU_LD_PREFIX"))
		return 2;
	self = argv[1];
	snprintf(prefix_entry, sizeof prefix_entry, "QEMU_LD_PREFIX=%s", lookup("QEMU_LD_PREFIX"));
	/* %.* prints self up to, but not including, its last '/'. */
	snprintf(path_entry, sizeof path_entry, "PATH=/nonexistent:%.*s", (int)(strrchr(self, '/') - self), self);

	CHECK_INT(status_of(0), 0x43);
	CHECK_INT(status_of(1), 0x62);
	CHECK_INT(status_of(2), 0x43);
	/* execlpe passes four arguments and the mark, so 0x40 | 4 | 0x20 = 0x64. */
	CHECK_INT(status_of(3), 0x64);

	char command[1200];
	snprintf(command, sizeof command, "EMBER_MARK=given %s child a b c", self);
	int status = system(command);
	CHECK(WIFEXITED(status));
	/* The shell passes "child a b c", five arguments, plus the mark: 0x65. */
	CHECK_INT(WEXITSTATUS(status), 0x65);
	return check_done();
}
