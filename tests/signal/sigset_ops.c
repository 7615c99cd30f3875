/* sigset_ops.c: sigisemptyset, sigandset and sigorset over both words of the set. */
#include <signal.h>
#include "check.h"

/* Builds two sets that share SIGINT, with a also holding 64 and b holding 40, both beyond the
   first 32 signals; sigandset must keep only SIGINT and sigorset all three, each returning 0. Once
   the shared member and 64 are removed, a holds SIGINT and b holds 40, so their intersection is
   empty. */
int main(void)
{
	sigset_t a, b, r;
	sigemptyset(&a);
	CHECK_INT(sigisemptyset(&a), 1);
	sigaddset(&a, 64);
	CHECK_INT(sigisemptyset(&a), 0);
	sigaddset(&a, SIGINT);
	sigemptyset(&b);
	sigaddset(&b, SIGINT);
	sigaddset(&b, 40);

	CHECK_INT(sigandset(&r, &a, &b), 0);
	CHECK(sigismember(&r, SIGINT) == 1 && sigismember(&r, 64) == 0 && sigismember(&r, 40) == 0);
	CHECK_INT(sigorset(&r, &a, &b), 0);
	CHECK(sigismember(&r, SIGINT) == 1 && sigismember(&r, 64) == 1 && sigismember(&r, 40) == 1);
	CHECK_INT(sigismember(&r, SIGTERM), 0);

	sigdelset(&b, SIGINT);
	sigdelset(&a, 64);
	CHECK_INT(sigandset(&r, &a, &b), 0);
	CHECK_INT(sigisemptyset(&r), 1);
	sigfillset(&a);
	CHECK_INT(sigisemptyset(&a), 0);
	return check_done();
}
