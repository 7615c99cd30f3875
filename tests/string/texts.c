/* texts.c: strerror, strsignal and the error and signal tables. */
#include <string.h>
#include <stdio.h>
#include <signal.h>
#include <errno.h>
#include <limits.h>
#include "check.h"

/* Checks that strerror and strsignal give table texts for known numbers and formatted ones
   otherwise. Unknown error numbers print as unsigned (-1 gives 4294967295), while signals print
   signed. Signals 32 to 63 are named as real-time signals counted from 32. Later checks tie the
   returned pointers to sys_errlist and sys_siglist, count the table entries, and require that
   errno is left unchanged. */
static const struct {
	int number;
	const char *want;
} error_cases[] = {
	{EPERM, "Operation not permitted"},
	{ENOENT, "No such file or directory"},
	{EPIPE, "Broken pipe"},
	{ELOOP, "Too many symbolic links encountered"},
	{ENOMSG, "No message of desired type"},
	{EBADSLT, "Invalid slot"},
	{EBFONT, "Bad font file format"},
	{ECANCELED, "Operation Canceled"},
	{EHWPOISON, "Memory page has hardware error"},
	{0, "error 0"},
	{41, "error 41"},
	{58, "error 58"},
	{134, "error 134"},
	{1000000, "error 1000000"},
	{-1, "error 4294967295"},
	{INT_MIN, "error 2147483648"},
}, signal_cases[] = {
	{SIGHUP, "Hangup"},
	{SIGSEGV, "Segment violation"},
	{SIGPIPE, "Broken pipe"},
	{SIGSTKFLT, "Stack fault"},
	{SIGSYS, "Bad system call"},
	{0, "Signal 0"},
	{32, "Real-time signal 0"},
	{34, "Real-time signal 2"},
	{63, "Real-time signal 31"},
	{64, "Signal 64"},
	{-1, "Signal -1"},
	{INT_MIN, "Signal -2147483648"},
};

/* Known numbers must return the table entry itself; unknown ones share one formatted buffer, so
   the earlier pointer sees each later unknown text. */
static void check_strerror(void)
{
	for (size_t i = 0; i < sizeof error_cases / sizeof error_cases[0]; i++)
		CHECK_STR(strerror(error_cases[i].number), error_cases[i].want);

	CHECK(strerror(ENOENT) == sys_errlist[ENOENT]);

	/* The buffer is reused for unknown numbers only: a table text leaves it alone. */
	char *unknown = strerror(200);
	CHECK_STR(unknown, "error 200");
	CHECK(strerror(E2BIG) == sys_errlist[E2BIG]);
	CHECK_STR(unknown, "error 200");
	CHECK(strerror(7000) == unknown);
	CHECK_STR(unknown, "error 7000");
	/* "error 5000000" fills the buffer first, so the shorter "error 9999" must end with its own
	   NUL and leave none of the older digits behind. */
	strerror(5000000);
	CHECK_STR(strerror(9999), "error 9999");
}

static void check_strsignal(void)
{
	for (size_t i = 0; i < sizeof signal_cases / sizeof signal_cases[0]; i++)
		CHECK_STR(strsignal(signal_cases[i].number), signal_cases[i].want);

	CHECK(strsignal(SIGINT) == sys_siglist[SIGINT]);
	char *unknown = strsignal(99);
	CHECK_STR(unknown, "Signal 99");
	CHECK(strsignal(SIGTERM) == sys_siglist[SIGTERM]);
	CHECK_STR(unknown, "Signal 99");
}

static void check_tables(void)
{
	/* Of 134 slots, 0, 41 and 58 are empty, which gives 131 present. */
	CHECK_INT(sys_nerr, 134);
	int present = 0;
	for (int i = 0; i < sys_nerr; i++)
		present += sys_errlist[i] != NULL;
	CHECK_INT(present, 131);
	CHECK(sys_errlist[0] == NULL);
	CHECK(sys_errlist[41] == NULL);
	CHECK(sys_errlist[58] == NULL);
	CHECK_STR(sys_errlist[EAGAIN], "Try again");
	CHECK_STR(sys_errlist[EDEADLK], "Resource deadlock would occur");
	CHECK_STR(sys_errlist[EOWNERDEAD], "Owner died");

	/* Only slots 1 to 31 have a name and an abbreviation; slot 0 and the real-time range 32 to 63
	   stay null in both arrays. */
	for (int i = 0; i < 64; i++) {
		int set = i >= 1 && i <= 31;
		CHECK_INT(sys_siglist[i] != NULL, set);
		CHECK_INT(signal_abbreviations[i] != NULL, set);
	}
	CHECK_STR(signal_abbreviations[SIGHUP], "HUP");
	CHECK_STR(signal_abbreviations[SIGSTKFLT], "STKFLT");
	CHECK_STR(signal_abbreviations[SIGCHLD], "CHLD");
	CHECK_STR(signal_abbreviations[SIGSYS], "SYS");
	CHECK_STR(sys_siglist[SIGSTOP], "Stopped (signal)");
	CHECK_STR(sys_siglist[SIGPWR], "Power failure");
}

static void check_errno_untouched(void)
{
	/* The value is one no call would set, and the calls cover known and unknown numbers for both
	   functions. */
	errno = 12345;
	strerror(-5);
	strerror(EIO);
	strsignal(-5);
	strsignal(40);
	CHECK_INT(errno, 12345);
}

int main(void)
{
	check_strerror();
	check_strsignal();
	check_tables();
	check_errno_untouched();
	return check_done();
}
