// abort.cpp: abnormal termination and signalling the own process.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

extern "C" {

int raise(int sig)
{
	return kill(getpid(), sig);
}

// Neither handlers nor stream flushes run: the process ends by the signal or, when that is
// ignored or caught, by _exit(255).
void abort(void)
{
	sigset_t only_abort = {{1ul << (SIGABRT - 1), 0}};
	sigprocmask(SIG_UNBLOCK, &only_abort, nullptr);
	raise(SIGABRT);
	_exit(255);
}

}
