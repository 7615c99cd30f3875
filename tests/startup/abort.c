/* abort.c: abort ends the process even with SIGABRT blocked, ignored or caught, and
   flushes nothing. The way SIGABRT is set up comes from the first argument. */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void returning_handler(int sig)
{
	(void)sig;
}

int main(int argc, char **argv)
{
	const char *how = argc > 1 ? argv[1] : "";
	struct sigaction action;
	memset(&action, 0, sizeof action);

	if (strcmp(how, "blocked") == 0) {
		sigset_t set;
		sigemptyset(&set);
		sigaddset(&set, SIGABRT);
		sigprocmask(SIG_BLOCK, &set, NULL);
	} else if (strcmp(how, "ignored") == 0) {
		action.sa_handler = SIG_IGN;
		sigaction(SIGABRT, &action, NULL);
	} else if (strcmp(how, "caught") == 0) {
		action.sa_handler = returning_handler;
		sigaction(SIGABRT, &action, NULL);
	}
	printf("pending output that abort must not write");
	abort();
}
