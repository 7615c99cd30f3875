/* environ.c: getenv, setenv, putenv, unsetenv and clearenv over the start-up environment and
   over arrays of the program's own: matching, replacing, the copies the library makes, every
   entry of a name removed, refused names, and arrays that are never written into. */
#include <stdlib.h>
#include <string.h>
#include <errno.h>
#include <unistd.h>
#include "check.h"

#define COUNT(a) (sizeof (a) / sizeof (a)[0])

static size_t entries(char **e)
{
	size_t n = 0;
	while (e && e[n])
		n++;
	return n;
}

static int position(char **e, const char *entry)
{
	for (int i = 0; e && e[i]; i++)
		if (strcmp(e[i], entry) == 0)
			return i;
	return -1;
}

/* environ.sh starts the client with HOME=/root HOMEX=1 FOOBAR=2 EMBER_LAST=z, in an order
   the emulator chooses. */
static void start_up(void)
{
	CHECK_INT(entries(environ), 4);
	int at = position(environ, "HOME=/root");
	char *home = getenv("HOME");
	CHECK_STR(home, "/root");
	CHECK(at >= 0 && home == environ[at] + 5);
	CHECK_STR(getenv("HOMEX"), "1");
	CHECK(getenv("HOM") == NULL);
	CHECK(getenv("HOMEXY") == NULL);
	CHECK(getenv("") == NULL);
	CHECK(getenv("HOME=/root") == NULL);

	/* Replacing changes the slot of the start-up array; adding moves to a private one. */
	char **start = environ;
	CHECK_INT(setenv("HOME", "/home", 1), 0);
	CHECK(environ == start);
	CHECK_STR(getenv("HOME"), "/home");
	CHECK_STR(home, "/root");
	CHECK_INT(position(start, "HOME=/home"), at);
	char *last = start[3];
	CHECK_INT(setenv("EMBER_NEW", "1", 0), 0);
	CHECK(environ != start);
	CHECK_INT(entries(environ), 5);
	CHECK(start[3] == last && start[4] == NULL);
	CHECK_STR(environ[4], "EMBER_NEW=1");

	/* unsetenv works on whichever array environ points at, keeping the order. */
	environ = start;
	char *rest[4];
	int kept = 0;
	for (int i = 0; i < 4; i++)
		if (strcmp(start[i], "HOMEX=1") != 0)
			rest[kept++] = start[i];
	CHECK_INT(kept, 3);
	CHECK_INT(unsetenv("HOMEX"), 0);
	CHECK(getenv("HOMEX") == NULL);
	CHECK_INT(entries(environ), 3);
	for (int i = 0; i < 3; i++)
		CHECK(start[i] == rest[i]);
}

static void own_array_lookup(void)
{
	char *own[] = { "HOMEX=1", "=empty", "A=", NULL };
	environ = own;
	CHECK(getenv("HOME") == NULL);
	CHECK_STR(getenv(""), "empty");
	CHECK_STR(getenv("A"), "");
	environ = NULL;
	CHECK(getenv("HOME") == NULL);
	CHECK_INT(unsetenv("HOME"), 0);
}

static void set_and_replace(void)
{
	char *own[] = { "KEEP=old", NULL };
	environ = own;
	errno = 0;
	CHECK_INT(setenv("KEEP", "new", 0), 0);
	CHECK_STR(getenv("KEEP"), "old");
	char *before = getenv("KEEP");
	CHECK_INT(setenv("KEEP", "new", 1), 0);
	CHECK_STR(getenv("KEEP"), "new");
	CHECK_STR(before, "old");
	CHECK_INT(setenv("KEEP", "", 1), 0);
	CHECK_STR(getenv("KEEP"), "");
	CHECK_INT(errno, 0);

	/* The value is copied: the caller's buffer may change afterwards. */
	char value[] = "abc";
	CHECK_INT(setenv("COPY", value, 1), 0);
	value[0] = 'X';
	CHECK_STR(getenv("COPY"), "abc");
}

static void refused_names(void)
{
	char *own[] = { "A=1", NULL };
	static const char *const bad[] = { NULL, "", "A=", "=A", "B=C" };
	for (size_t i = 0; i < COUNT(bad); i++) {
		environ = own;
		errno = 0;
		CHECK_INT(setenv(bad[i], "v", 1), -1);
		CHECK_INT(errno, EINVAL);
		errno = 0;
		CHECK_INT(unsetenv(bad[i]), -1);
		CHECK_INT(errno, EINVAL);
		CHECK(environ == own);
		CHECK_STR(own[0], "A=1");
	}
	/* A null value is refused rather than read. */
	errno = 0;
	CHECK_INT(setenv("A", NULL, 1), -1);
	CHECK_INT(errno, EINVAL);
	CHECK_INT(setenv("NEW", NULL, 0), -1);
	CHECK(environ == own);
	CHECK_STR(getenv("A"), "1");
	CHECK(getenv("NEW") == NULL);

	static char no_equals[] = "A";
	errno = 0;
	CHECK_INT(putenv(no_equals), -1);
	CHECK_INT(errno, EINVAL);
	errno = 0;
	CHECK_INT(putenv(NULL), -1);
	CHECK_INT(errno, EINVAL);
	CHECK_STR(getenv("A"), "1");
	CHECK(environ == own);
}

static void put(void)
{
	char *own[] = { "FOOBAR=2", NULL };
	environ = own;
	char s[] = "FOO=1";
	CHECK_INT(putenv(s), 0);
	CHECK_STR(getenv("FOO"), "1");
	CHECK_STR(getenv("FOOBAR"), "2");
	/* The environment holds a copy, not the caller's string. */
	s[4] = '9';
	CHECK_STR(getenv("FOO"), "1");
	CHECK(getenv("FOO") != s + 4);

	/* The name ends at the first '='. */
	char t[] = "A=b=c";
	CHECK_INT(putenv(t), 0);
	CHECK_STR(getenv("A"), "b=c");
	CHECK_INT(position(environ, "A=b=c"), 2);
	char u[] = "A=d";
	CHECK_INT(putenv(u), 0);
	CHECK_STR(getenv("A"), "d");
	CHECK_INT(entries(environ), 3);
	CHECK_INT(unsetenv("A"), 0);
	CHECK(getenv("A") == NULL);
	CHECK_STR(getenv("FOO"), "1");
}

/* Every entry of the name goes, in place, the order of the others kept. */
static void unset_every_entry(void)
{
	char *own[] = { "PATH=/a", "X=1", "PATH=/b", "PATHX=2", "PATH=/c", "Y=2", NULL, "guard" };
	environ = own;
	CHECK_INT(unsetenv("PATH"), 0);
	CHECK(getenv("PATH") == NULL);
	CHECK(environ == own);
	CHECK_STR(own[0], "X=1");
	CHECK_STR(own[1], "PATHX=2");
	CHECK_STR(own[2], "Y=2");
	CHECK(own[3] == NULL);
	CHECK_STR(own[7], "guard");
	CHECK_INT(unsetenv("PATH"), 0);
	CHECK_INT(unsetenv("NOT_SET"), 0);
	CHECK_INT(entries(environ), 3);

	char *all[] = { "Z=1", "Z=2", NULL };
	environ = all;
	CHECK_INT(unsetenv("Z"), 0);
	CHECK(all[0] == NULL);
	CHECK(getenv("Z") == NULL);
}

/* An array of the program's own is never written into when a variable is added, and not at
   all when nothing is removed: this one lies in read-only data. */
static char *const read_only[] = { "A=1", "B=2", NULL };

static void program_arrays(void)
{
	environ = (char **)read_only;
	CHECK_INT(unsetenv("C"), 0);
	CHECK_INT(setenv("A", "1", 0), 0);
	CHECK_INT(setenv("C", "3", 1), 0);
	CHECK(environ != (char **)read_only);
	CHECK_INT(entries(environ), 3);
	CHECK_STR(getenv("A"), "1");
	CHECK_STR(getenv("B"), "2");
	CHECK_STR(getenv("C"), "3");
	CHECK(read_only[2] == NULL);

	char *own[] = { "A=1", NULL, "guard" };
	environ = own;
	CHECK_INT(setenv("D", "4", 1), 0);
	CHECK(environ != own);
	CHECK(own[1] == NULL);
	CHECK_STR(own[2], "guard");
	CHECK_STR(getenv("D"), "4");
}

static void clear(void)
{
	CHECK_INT(setenv("BEFORE", "1", 1), 0);
	char *kept = getenv("BEFORE");
	CHECK_INT(clearenv(), 0);
	CHECK(environ != NULL && environ[0] == NULL);
	CHECK(getenv("BEFORE") == NULL);
	CHECK_INT(unsetenv("BEFORE"), 0);
	CHECK_STR(kept, "1");
	CHECK_INT(setenv("AFTER", "2", 0), 0);
	CHECK_INT(entries(environ), 1);
	CHECK_STR(environ[0], "AFTER=2");
	CHECK_INT(clearenv(), 0);
	char s[] = "P=q";
	CHECK_INT(putenv(s), 0);
	CHECK_INT(entries(environ), 1);
	CHECK_STR(getenv("P"), "q");
}

/* Many additions go on growing the private array. */
static void many(void)
{
	clearenv();
	char name[8] = "V000";
	for (int i = 0; i < 300; i++) {
		name[1] = (char)('0' + i / 100);
		name[2] = (char)('0' + i / 10 % 10);
		name[3] = (char)('0' + i % 10);
		CHECK_INT(setenv(name, name + 1, 0), 0);
	}
	CHECK_INT(entries(environ), 300);
	CHECK_STR(getenv("V000"), "000");
	CHECK_STR(getenv("V123"), "123");
	CHECK_STR(getenv("V299"), "299");
	CHECK_STR(environ[299], "V299=299");
}

int main(void)
{
	start_up();
	own_array_lookup();
	set_and_replace();
	refused_names();
	put();
	unset_every_entry();
	program_arrays();
	clear();
	many();
	return check_done();
}
