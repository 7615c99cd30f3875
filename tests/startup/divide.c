/* divide.c: an integer division by zero, in the client or in the library's digit code,
   reaches the compiler's helper, which raises SIGFPE through the library's raise. */
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static volatile int zero;

static void on_fpe(int sig)
{
	(void)sig;
	write(1, "SIGFPE\n", 7);
	_exit(0);
}

int main(int argc, char **argv)
{
	struct sigaction action;
	memset(&action, 0, sizeof action);
	action.sa_handler = on_fpe;
	sigaction(SIGFPE, &action, NULL);
	(void)argv;
	return 100 / (zero * argc) == 0 ? 2 : 3;
}
