/* identity.c: the three ids of a user and of a group, read and set together. */
#include <errno.h>
#include <unistd.h>
#include "check.h"

int main(void)
{
	uid_t ru = 7, eu = 7, su = 7;
	gid_t rg = 7, eg = 7, sg = 7;
	CHECK_INT(getresuid(&ru, &eu, &su), 0);
	CHECK_INT(ru, getuid());
	CHECK_INT(eu, geteuid());
	CHECK_INT(getresgid(&rg, &eg, &sg), 0);
	CHECK_INT(rg, getgid());
	CHECK_INT(eg, getegid());

	/* -1 leaves an id as it is; the ids the process holds can always be set again. */
	CHECK_INT(setresgid((gid_t)-1, (gid_t)-1, (gid_t)-1), 0);
	CHECK_INT(setresgid(rg, eg, sg), 0);
	gid_t r2, e2, s2;
	CHECK_INT(getresgid(&r2, &e2, &s2), 0);
	CHECK(r2 == rg && e2 == eg && s2 == sg);

	if (geteuid() == 0) {
		/* The superuser may move the saved group alone. */
		CHECK_INT(setresgid((gid_t)-1, (gid_t)-1, 4321), 0);
		CHECK_INT(getresgid(&r2, &e2, &s2), 0);
		CHECK(r2 == rg && e2 == eg && s2 == 4321);
		CHECK_INT(setresgid(rg, eg, sg), 0);
	} else {
		errno = 0;
		CHECK_INT(setresgid(rg, eg, rg + 4321), -1);
		CHECK_INT(errno, EPERM);
	}
	return check_done();
}
