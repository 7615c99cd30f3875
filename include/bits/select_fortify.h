/* bits/select_fortify.h: the checked descriptor-set macros of sys/select.h (see bits/fortify.h). */
#ifndef _BITS_SELECT_FORTIFY_H
#define _BITS_SELECT_FORTIFY_H

#include <bits/fortify.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The word of a descriptor set that holds fd; fails for fd outside 0 to FD_SETSIZE - 1. */
unsigned long __fdelt_chk(long fd);

#if __EMBER_FORTIFY
#undef __FD_WORD
#define __FD_WORD(fd) (__builtin_constant_p(fd) && (unsigned long)(fd) < FD_SETSIZE \
	? (unsigned long)(fd) / (8 * sizeof(unsigned long)) : __fdelt_chk(fd))
#endif

#ifdef __cplusplus
}
#endif

#endif
