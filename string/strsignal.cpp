// strsignal.cpp: the signal description and abbreviation tables and strsignal.
#include <string.h>
#include <signal.h>
#include <stdio.h>

// Signals 1 to 31 in number order: abbreviation, description.
#define EMBER_SIGNAL_TEXTS(row) \
	row("HUP", "Hangup") \
	row("INT", "Interrupt") \
	row("QUIT", "Quit") \
	row("ILL", "Illegal instruction") \
	row("TRAP", "Trace/breakpoint trap") \
	row("ABRT", "Aborted") \
	row("BUS", "Bus error") \
	row("FPE", "Floating point exception") \
	row("KILL", "Killed") \
	row("USR1", "User signal 1") \
	row("SEGV", "Segment violation") \
	row("USR2", "User signal 2") \
	row("PIPE", "Broken pipe") \
	row("ALRM", "Alarm clock") \
	row("TERM", "Terminated") \
	row("STKFLT", "Stack fault") \
	row("CHLD", "Child exited") \
	row("CONT", "Continue") \
	row("STOP", "Stopped (signal)") \
	row("TSTP", "Stopped") \
	row("TTIN", "Stopped (tty input)") \
	row("TTOU", "Stopped (tty output)") \
	row("URG", "Urgent I/O condition") \
	row("XCPU", "CPU time limit exceeded") \
	row("XFSZ", "File size limit exceeded") \
	row("VTALRM", "Virtual timer expired") \
	row("PROF", "Profiling timer expired") \
	row("WINCH", "Window size changed") \
	row("IO", "I/O possible") \
	row("PWR", "Power failure") \
	row("SYS", "Bad system call")

// Each row macro picks one part of an EMBER_SIGNAL_TEXTS row; the counting one turns the rows into
// 0 +1 +1 ..., which must equal SIGSYS.
#define EMBER_ABBREVIATION(abbreviation, description) abbreviation,
#define EMBER_DESCRIPTION(abbreviation, description) description,
#define EMBER_COUNT(abbreviation, description) +1
static_assert(0 EMBER_SIGNAL_TEXTS(EMBER_COUNT) == SIGSYS, "one row per signal from SIGHUP to SIGSYS");

extern "C" {

// Index 0 holds no signal, so each row lands at its signal number; indices 32 to 63 stay null.
const char *const sys_siglist[64] = {nullptr, EMBER_SIGNAL_TEXTS(EMBER_DESCRIPTION)};
const char *const signal_abbreviations[64] = {nullptr, EMBER_SIGNAL_TEXTS(EMBER_ABBREVIATION)};

} // extern "C"

namespace {

// Shared by all calls: each unknown signal overwrites the text the previous one returned.
char strsignal_buffer[64];

} // namespace

extern "C" char *strsignal(int sig)
{
	unsigned number = static_cast<unsigned>(sig);
	// The unsigned cast puts negative numbers above 63, so they skip the tables and get the plain
	// form.
	if (number <= 63 && sys_siglist[number])
		return const_cast<char *>(sys_siglist[number]);
	// Slots 32 to 63 are numbered from 32, so 34 gives Real-time signal 2; 0 and numbers above 63
	// give Signal N.
	if (number >= 32 && number <= 63)
		snprintf(strsignal_buffer, sizeof strsignal_buffer, "Real-time signal %d", sig - 32);
	else
		snprintf(strsignal_buffer, sizeof strsignal_buffer, "Signal %d", sig);
	return strsignal_buffer;
}
