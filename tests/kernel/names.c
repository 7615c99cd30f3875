/* names.c: gethostname and getdomainname copy the uname fields only when they fit whole. */
#include <errno.h>
#include <string.h>
#include <unistd.h>
#include <sys/utsname.h>
#include "check.h"

static void check_name(int (*get)(char *, size_t), const char *name)
{
	size_t n = strlen(name);
	char buf[80];

	memset(buf, 'x', sizeof buf);
	CHECK_INT(get(buf, n + 1), 0);
	CHECK_STR(buf, name);
	CHECK_INT(get(buf, sizeof buf), 0);
	CHECK_STR(buf, name);

	/* One byte short: EINVAL, and the buffer is not touched. */
	memset(buf, 'x', sizeof buf);
	errno = 0;
	CHECK_INT(get(buf, n), -1);
	CHECK_INT(errno, EINVAL);
	CHECK_INT(buf[0], 'x');
	errno = 0;
	CHECK_INT(get(buf, 0), -1);
	CHECK_INT(errno, EINVAL);
	CHECK_INT(buf[0], 'x');
}

int main(void)
{
	struct utsname u;
	CHECK_INT(uname(&u), 0);
	CHECK(u.sysname[0] != 0);
	check_name(gethostname, u.nodename);
	check_name(getdomainname, u.domainname);
	return check_done();
}
