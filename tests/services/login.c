/* getlogin without a session log: ENOTTY when descriptor 0 is no terminal; on a terminal the
   name of its owner from the user database. The shells of getusershell, and gethostid. Given
   arguments (login.sh runs it over its own /etc), the host id and the shells must be those. */
#include <unistd.h>
#include <stdlib.h>
#include <string.h>
#include <errno.h>
#include <fcntl.h>
#include "check.h"

int main(int argc, char **argv)
{
	char name[64];
	if (!isatty(0)) {
		CHECK_INT(getlogin_r(name, sizeof name), ENOTTY);
		errno = 0;
		CHECK(getlogin() == NULL);
		CHECK_INT(errno, ENOTTY);
	}
	/* A pseudo-terminal belongs to the user that opened it. */
	int master = posix_openpt(O_RDWR | O_NOCTTY);
	CHECK(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
	int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
	CHECK(slave >= 0);
	int saved = dup(0);
	CHECK_INT(dup2(slave, 0), 0);
	if (getuid() == 0) {
		CHECK_INT(getlogin_r(name, sizeof name), 0);
		CHECK_STR(name, "root");
		CHECK_INT(getlogin_r(name, 4), ERANGE);
		CHECK_STR(getlogin(), "root");
	} else {
		/* The user database knows only the superuser. */
		CHECK_INT(getlogin_r(name, sizeof name), ENOENT);
	}
	dup2(saved, 0);
	close(saved);
	close(slave);
	close(master);

	/* Each shell once, then null until setusershell starts again. */
	char *first = getusershell();
	CHECK(first && first[0] != 0);
	char copy[256];
	strncpy(copy, first, sizeof copy - 1);
	copy[sizeof copy - 1] = 0;
	int count = 1;
	for (char *s; (s = getusershell()); count++)
		CHECK(s[0] != 0 && s[0] != '#' && !strchr(s, ' ') && !strchr(s, '\n'));
	CHECK(getusershell() == NULL);
	setusershell();
	CHECK_STR(getusershell(), copy);
	endusershell();
	CHECK_STR(getusershell(), copy);
	endusershell();

	CHECK_INT(gethostid(), gethostid());
	if (argc > 1) {
		CHECK_INT(gethostid(), strtol(argv[1], NULL, 0));
		setusershell();
		for (int i = 2; i < argc; i++)
			CHECK_STR(getusershell(), argv[i]);
		CHECK(getusershell() == NULL);
	}
	return check_done();
}
