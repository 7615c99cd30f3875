/* users_r.c: the reentrant user and group look-ups copy the superuser's record into the
   caller's buffer, tell a missing entry (0, null) from a short buffer (ERANGE). */
#include <pwd.h>
#include <grp.h>
#include <errno.h>
#include <string.h>
#include "check.h"

static int in(const void *p, const char *buf, size_t size)
{
	return (const char *)p >= buf && (const char *)p < buf + size;
}

/* The bytes the strings take: "root" "x" "root" "/" "/bin/sh" with terminators. */
enum { ACCOUNT_BYTES = 5 + 2 + 5 + 2 + 8 };

int main(void)
{
	char buf[256];
	struct passwd pw, *pr;
	for (int by_id = 0; by_id < 2; by_id++) {
		memset(&pw, 0, sizeof pw);
		pr = (struct passwd *)1;
		int r = by_id ? getpwuid_r(0, &pw, buf, sizeof buf, &pr) : getpwnam_r("root", &pw, buf, sizeof buf, &pr);
		CHECK_INT(r, 0);
		CHECK(pr == &pw);
		CHECK_STR(pw.pw_name, "root");
		CHECK_STR(pw.pw_passwd, "x");
		CHECK_INT(pw.pw_uid, 0);
		CHECK_INT(pw.pw_gid, 0);
		CHECK_STR(pw.pw_gecos, "root");
		CHECK_STR(pw.pw_dir, "/");
		CHECK_STR(pw.pw_shell, "/bin/sh");
		CHECK(in(pw.pw_name, buf, sizeof buf) && in(pw.pw_shell, buf, sizeof buf));
	}
	/* Exactly enough, and one byte short (nothing written past the buffer). */
	char exact[ACCOUNT_BYTES + 1];
	exact[ACCOUNT_BYTES] = '#';
	CHECK_INT(getpwnam_r("root", &pw, exact, ACCOUNT_BYTES, &pr), 0);
	CHECK(pr == &pw);
	CHECK_INT(exact[ACCOUNT_BYTES], '#');
	exact[ACCOUNT_BYTES - 1] = '#';
	pr = &pw;
	CHECK_INT(getpwnam_r("root", &pw, exact, ACCOUNT_BYTES - 1, &pr), ERANGE);
	CHECK(pr == NULL);
	CHECK_INT(exact[ACCOUNT_BYTES - 1], '#');
	CHECK_INT(getpwuid_r(0, &pw, NULL, 0, &pr), ERANGE);

	/* Not there: 0 and a null result, errno untouched. */
	errno = 55;
	pr = &pw;
	CHECK_INT(getpwnam_r("daemon", &pw, buf, sizeof buf, &pr), 0);
	CHECK(pr == NULL);
	pr = &pw;
	CHECK_INT(getpwuid_r(1000, &pw, buf, sizeof buf, &pr), 0);
	CHECK(pr == NULL);
	CHECK_INT(errno, 55);

	struct group gr, *gres;
	for (int by_id = 0; by_id < 2; by_id++) {
		memset(&gr, 0, sizeof gr);
		/* An odd start: the member list must still be aligned for pointers. */
		int r = by_id ? getgrgid_r(0, &gr, buf + 1, sizeof buf - 1, &gres) : getgrnam_r("root", &gr, buf + 1, sizeof buf - 1, &gres);
		CHECK_INT(r, 0);
		CHECK(gres == &gr);
		CHECK_STR(gr.gr_name, "root");
		CHECK_STR(gr.gr_passwd, "x");
		CHECK_INT(gr.gr_gid, 0);
		CHECK(gr.gr_mem != NULL && gr.gr_mem[0] == NULL);
		CHECK(in(gr.gr_mem, buf, sizeof buf) && (unsigned long)gr.gr_mem % sizeof(char *) == 0);
		CHECK(in(gr.gr_name, buf, sizeof buf));
	}
	gres = &gr;
	CHECK_INT(getgrnam_r("root", &gr, buf, 8, &gres), ERANGE);
	CHECK(gres == NULL);
	gres = &gr;
	CHECK_INT(getgrnam_r("wheel", &gr, buf, sizeof buf, &gres), 0);
	CHECK(gres == NULL);
	gres = &gr;
	CHECK_INT(getgrgid_r(100, &gr, buf, sizeof buf, &gres), 0);
	CHECK(gres == NULL);
	CHECK_INT(errno, 55);
	return check_done();
}
