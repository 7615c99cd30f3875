// sigset_ops.cpp: whole-set operations on signal sets.
#include <signal.h>

extern "C" {

// 1 only when neither word has a bit set.
int sigisemptyset(const sigset_t *set)
{
	return !(set->__bits[0] | set->__bits[1]);
}

// Each word is read before it is written, so dest may be the same set as left or right.
int sigandset(sigset_t *dest, const sigset_t *left, const sigset_t *right)
{
	dest->__bits[0] = left->__bits[0] & right->__bits[0];
	dest->__bits[1] = left->__bits[1] & right->__bits[1];
	return 0;
}

int sigorset(sigset_t *dest, const sigset_t *left, const sigset_t *right)
{
	dest->__bits[0] = left->__bits[0] | right->__bits[0];
	dest->__bits[1] = left->__bits[1] | right->__bits[1];
	return 0;
}

}
