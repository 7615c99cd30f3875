// sigset.cpp: building and testing signal sets.
#include <signal.h>
#include <errno.h>

namespace {

// Signal n is bit (n - 1) % 32 of word (n - 1) / 32; null for a number outside 1 to 64.
unsigned long *signal_word(const sigset_t *set, int sig, unsigned long &mask)
{
	// Unsigned, a signal of 0 or below wraps to a huge n, so the one test below rejects both ends;
	// signal 33 gives n 32, word 1, bit 0.
	unsigned n = sig - 1u;
	if (n >= 64) {
		errno = EINVAL;
		return nullptr;
	}
	mask = 1ul << (n % 32);
	return const_cast<unsigned long *>(&set->__bits[n / 32]);
}

}

extern "C" {

int sigemptyset(sigset_t *set)
{
	// Signals 1 to 64 live in words 0 and 1 only, the two words written here.
	set->__bits[0] = set->__bits[1] = 0;
	return 0;
}

int sigfillset(sigset_t *set)
{
	set->__bits[0] = set->__bits[1] = ~0ul;
	return 0;
}

int sigaddset(sigset_t *set, int sig)
{
	unsigned long mask;
	unsigned long *word = signal_word(set, sig, mask);
	if (!word)
		return -1;
	*word |= mask;
	return 0;
}

int sigdelset(sigset_t *set, int sig)
{
	unsigned long mask;
	unsigned long *word = signal_word(set, sig, mask);
	if (!word)
		return -1;
	*word &= ~mask;
	return 0;
}

int sigismember(const sigset_t *set, int sig)
{
	unsigned long mask;
	unsigned long *word = signal_word(set, sig, mask);
	if (!word)
		return -1;
	// 1 or 0 for a valid signal; -1 with EINVAL otherwise.
	return (*word & mask) != 0;
}

}
