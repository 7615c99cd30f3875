/* users.c: the user and group databases know root alone, with "x" as its password field. */
#include <pwd.h>
#include <grp.h>
#include <errno.h>
#include "check.h"

int main(void)
{
	struct passwd *p = getpwnam("root");
	CHECK(p != NULL);
	/* Looking up by name and by id gives the very same record pointer. */
	CHECK(getpwuid(0) == p);
	if (p) {
		CHECK_STR(p->pw_name, "root");
		CHECK_STR(p->pw_passwd, "x");
		CHECK_INT(p->pw_uid, 0);
		CHECK_INT(p->pw_gid, 0);
		CHECK_STR(p->pw_gecos, "root");
		CHECK_STR(p->pw_dir, "/");
		CHECK_STR(p->pw_shell, "/bin/sh");
	}
	/* These names differ from "root" by case, a missing letter or a trailing space, or are empty
	   or null. Each must miss in both databases with errno set to ENOENT. */
	static const char *const others[] = {"daemon", "Root", "roo", "root ", "", NULL};
	for (int i = 0; i < 6; i++) {
		errno = 0;
		CHECK(getpwnam(others[i]) == NULL);
		CHECK_INT(errno, ENOENT);
		errno = 0;
		CHECK(getgrnam(others[i]) == NULL);
		CHECK_INT(errno, ENOENT);
	}
	static const unsigned ids[] = {1, 1000, 65534, 0xFFFFFFFFu};
	for (int i = 0; i < 4; i++) {
		errno = 0;
		CHECK(getpwuid(ids[i]) == NULL);
		CHECK_INT(errno, ENOENT);
		errno = 0;
		CHECK(getgrgid(ids[i]) == NULL);
		CHECK_INT(errno, ENOENT);
	}

	/* Root's group has a non-null member list whose first entry is null, so it has no members. */
	struct group *g = getgrgid(0);
	CHECK(g != NULL);
	CHECK(getgrnam("root") == g);
	if (g) {
		CHECK_STR(g->gr_name, "root");
		CHECK_STR(g->gr_passwd, "x");
		CHECK_INT(g->gr_gid, 0);
		CHECK(g->gr_mem != NULL && g->gr_mem[0] == NULL);
	}
	/* A success leaves errno as it was. */
	errno = 77;
	/* The results are ignored; only errno's value after these successful calls is checked. */
	getpwnam("root");
	getgrgid(0);
	CHECK_INT(errno, 77);
	return check_done();
}
