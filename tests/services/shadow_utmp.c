/* shadow_utmp.c: the shadow database knows root alone, its password locked; the login
   records are an empty database that accepts writes; a user belongs to its given group. */
#include <errno.h>
#include <grp.h>
#include <shadow.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include <utmp.h>
#include <utmpx.h>
#include "check.h"

static void shadow(void)
{
	/* The shadow database is expected to hold one record for root, with every numeric field at -1
	   and the flag word all ones. */
	struct spwd *s = getspnam("root");
	CHECK(s != NULL);
	if (s) {
		CHECK_STR(s->sp_namp, "root");
		CHECK_STR(s->sp_pwdp, "!");
		CHECK_INT(s->sp_lstchg, -1);
		CHECK_INT(s->sp_min, -1);
		CHECK_INT(s->sp_max, -1);
		CHECK_INT(s->sp_warn, -1);
		CHECK_INT(s->sp_inact, -1);
		CHECK_INT(s->sp_expire, -1);
		CHECK(s->sp_flag == ~0UL);
	}
	/* These names differ from "root" only by case, by being empty, or by a trailing field
	   separator, so only an exact match may be found. Each miss must also set errno to ENOENT. */
	static const char *const others[] = { "daemon", "Root", "", "root:" };
	for (unsigned i = 0; i < 4; i++) {
		errno = 0;
		CHECK(getspnam(others[i]) == NULL);
		CHECK_INT(errno, ENOENT);
	}

	/* The two strings need 5 + 2 bytes. */
	struct spwd record, *result = &record;
	char buffer[7];
	/* "root" plus its terminator takes 5 bytes and "!" takes 2. A size of 6 is one byte short, so
	   the call must return ERANGE and set the result to null. */
	CHECK_INT(getspnam_r("root", &record, buffer, 6, &result), ERANGE);
	CHECK(result == NULL);
	CHECK_INT(getspnam_r("root", &record, buffer, 7, &result), 0);
	CHECK(result == &record);
	CHECK_STR(record.sp_namp, "root");
	CHECK_STR(record.sp_pwdp, "!");
	/* Both strings must be placed inside the caller's buffer. */
	CHECK(record.sp_namp >= buffer && record.sp_pwdp < buffer + 7);
	CHECK_INT(record.sp_max, -1);
	/* The result is reset to non-null so the next check shows that a missing name returns 0 and
	   sets the result to null. */
	result = &record;
	CHECK_INT(getspnam_r("nobody", &record, buffer, 7, &result), 0);
	CHECK(result == NULL);

	setspent();
	/* The first getspent after setspent returns the same pointer as getspnam. After that one
	   record, enumeration stays at its end. */
	CHECK(getspent() == getspnam("root"));
	CHECK(getspent() == NULL);
	CHECK(getspent() == NULL);
	setspent();
	CHECK(getspent() != NULL);
	/* Even after endspent, getspent yields a record again. */
	endspent();
	CHECK(getspent() != NULL);
}

static void lines(void)
{
	/* ok says whether sgetspent should accept the line. The line needs exactly nine fields, and a
	   trailing newline is allowed. Numeric fields must be plain non-negative decimals up to
	   2147483647. An empty numeric field reads as -1, and an empty flag reads as ~0UL. */
	static const struct { const char *line; int ok; long lstchg, max; unsigned long flag; } rows[] = {
		{ "root:!:19000:0:99999:7:::\n", 1, 19000, 99999, ~0UL },
		{ "user:$6$salt$hash:1::::::5", 1, 1, -1, 5 },
		{ "short:x:1:2:3", 0, 0, 0, 0 },
		{ "long:x:1:2:3:4:5:6:7:8", 0, 0, 0, 0 },
		{ "bad:x:1x:2:3:4:5:6:7", 0, 0, 0, 0 },
		{ "neg:x:-5:2:3:4:5:6:7", 0, 0, 0, 0 },
		{ "big:x:2147483648:2:3:4:5:6:7", 0, 0, 0, 0 },
		{ "max:x:2147483647::::::", 1, 2147483647, -1, ~0UL },
	};
	for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++) {
		struct spwd *s = sgetspent(rows[i].line);
		CHECK_INT(s != NULL, rows[i].ok);
		if (s && rows[i].ok) {
			CHECK_INT(s->sp_lstchg, rows[i].lstchg);
			CHECK_INT(s->sp_max, rows[i].max);
			CHECK(s->sp_flag == rows[i].flag);
		}
	}
	/* An unusual errno value shows that a successful parse leaves errno untouched. */
	errno = 1234;
	struct spwd *s = sgetspent("root:!:19000::99999:7:::");
	CHECK_INT(errno, 1234);
	CHECK(s && strcmp(s->sp_namp, "root") == 0 && strcmp(s->sp_pwdp, "!") == 0 && s->sp_min == -1);

	/* Written back, a record reads as it was written. */
	FILE *f = tmpfile();
	CHECK(f != NULL);
	if (!f)
		return;
	/* Fields at -1 and a flag of ~0UL are written as empty fields, which gives "root:!:::::::". */
	CHECK_INT(putspent(getspnam("root"), f), 0);
	CHECK_INT(putspent(s, f), 0);
	/* A name containing the field separator is refused with -1 and EINVAL, and the later reads
	   find no third record. */
	struct spwd bad = *s;
	bad.sp_namp = (char *)"a:b";
	errno = 0;
	CHECK_INT(putspent(&bad, f), -1);
	CHECK_INT(errno, EINVAL);
	rewind(f);
	char text[128];
	CHECK(fgets(text, sizeof text, f) != NULL);
	CHECK_STR(text, "root:!:::::::\n");
	CHECK(fgets(text, sizeof text, f) != NULL);
	CHECK_STR(text, "root:!:19000::99999:7:::\n");
	rewind(f);
	/* Reading back turns the empty fields into -1 again. */
	s = fgetspent(f);
	CHECK(s && s->sp_max == -1);
	s = fgetspent(f);
	CHECK(s && s->sp_max == 99999);
	CHECK(fgetspent(f) == NULL);
	fclose(f);
}

static void logins(void)
{
	/* The login database is expected to start empty and stay empty. Writes report success by
	   returning the caller's record, but no later search finds it. */
	struct utmpx rec;
	memset(&rec, 0, sizeof rec);
	rec.ut_type = USER_PROCESS;
	strcpy(rec.ut_line, "ttyS0");
	strcpy(rec.ut_user, "root");
	rec.ut_pid = getpid();
	setutxent();
	CHECK(getutxent() == NULL);
	CHECK(pututxline(&rec) == &rec);
	CHECK_STR(rec.ut_user, "root");
	setutxent();
	/* After a rewind the record just written is still absent. */
	CHECK(getutxent() == NULL);
	CHECK(getutxline(&rec) == NULL);
	CHECK(getutxid(&rec) == NULL);
	endutxent();
	/* Renaming the database and appending to the wtmp file are accepted. */
	CHECK_INT(utmpxname("/var/run/utmp"), 0);
	updwtmpx("/var/log/wtmp", &rec);

	struct utmp old;
	memset(&old, 0, sizeof old);
	setutent();
	CHECK(getutent() == NULL);
	CHECK(pututline(&old) == &old);
	CHECK(getutline(&old) == NULL);
	CHECK(getutid(&old) == NULL);
	endutent();
	CHECK_INT(utmpname(UTMP_FILE), 0);
	/* The old and x-suffixed records must have the same size. */
	CHECK_INT(sizeof(struct utmp), sizeof(struct utmpx));
}

static void group_lists(void)
{
	gid_t groups[4] = { 9, 9, 9, 9 };
	int count = 4;
	/* count gives the room for 4 entries. Only one group is written, so groups[1] keeps its 9. */
	CHECK_INT(getgrouplist("root", 0, groups, &count), 1);
	CHECK_INT(count, 1);
	CHECK_INT(groups[0], 0);
	CHECK_INT(groups[1], 9);
	count = 4;
	/* An unknown user still gets the group it was given. */
	CHECK_INT(getgrouplist("someone", 100, groups, &count), 1);
	CHECK_INT(groups[0], 100);
	count = 0;
	/* With no room the call returns -1 and sets count to the number needed, 1. */
	CHECK_INT(getgrouplist("root", 0, groups, &count), -1);
	CHECK_INT(count, 1);

	/* initgroups leaves exactly the given group (run as root, it may set them). */
	if (geteuid() == 0) {
		gid_t now[8];
		CHECK_INT(initgroups("root", 7), 0);
		CHECK_INT(getgroups(8, now), 1);
		CHECK_INT(now[0], 7);
		CHECK_INT(initgroups("root", 0), 0);
	} else {
		errno = 0;
		/* Without root privilege initgroups fails with EPERM. */
		CHECK_INT(initgroups("root", 0), -1);
		CHECK_INT(errno, EPERM);
	}
}

int main(void)
{
	shadow();
	lines();
	logins();
	group_lists();
	return check_done();
}
