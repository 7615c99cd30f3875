// signal.cpp: installing a plain handler with sigaction.
#include <signal.h>

extern "C" {

sighandler_t signal_with_flags(int sig, sighandler_t handler, unsigned long flags)
{
	// Separate records for the new and the old action: an emulator may write the old one
	// before it reads the new.
	struct sigaction action = {}, old;
	action.sa_handler = handler;
	action.sa_flags = flags;
	if (sigaction(sig, &action, &old))
		return SIG_ERR;
	return old.sa_handler;
}

sighandler_t sysv_signal(int sig, sighandler_t handler)
{
	return signal_with_flags(sig, handler, SA_RESETHAND);
}

sighandler_t bsd_signal(int sig, sighandler_t handler)
{
	return signal_with_flags(sig, handler, SA_RESTART);
}

// signal keeps the handler and restarts interrupted calls: it is bsd_signal under a second name.
sighandler_t signal(int sig, sighandler_t handler) __attribute__((__alias__("bsd_signal")));

}
