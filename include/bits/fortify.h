/* bits/fortify.h: what the checked forms of the headers share. They are compiled in when a
   client defines _FORTIFY_SOURCE (1, 2 or 3) and optimises, so that the compiler can tell
   the size of the object a call writes into; a call whose size it cannot tell, or that
   plainly fits, stays the plain call. */
#ifndef _BITS_FORTIFY_H
#define _BITS_FORTIFY_H

#include <bits/size_t.h>

#if defined(_FORTIFY_SOURCE) && _FORTIFY_SOURCE > 0 && defined(__OPTIMIZE__) && __OPTIMIZE__ > 0
#define __EMBER_FORTIFY (_FORTIFY_SOURCE > 3 ? 3 : _FORTIFY_SOURCE)
#else
#define __EMBER_FORTIFY 0
#endif

#if __EMBER_FORTIFY > 2 && defined(__has_builtin)
#if __has_builtin(__builtin_dynamic_object_size)
#define __EMBER_DYNAMIC_SIZE 1
#endif
#endif
/* Level 3 also knows sizes computed at run time (a malloc of n bytes). */
#ifdef __EMBER_DYNAMIC_SIZE
#define __ember_object_size(p, type) __builtin_dynamic_object_size(p, type)
#else
#define __ember_object_size(p, type) __builtin_object_size(p, type)
#endif
/* The whole object; from level 2 on, the string functions look only at the member written. */
#define __ember_size0(p) __ember_object_size(p, 0)
#define __ember_size1(p) __ember_object_size(p, __EMBER_FORTIFY > 1)

/* True when the size is unknown, or when n units of unit bytes surely fit: the plain call. */
#define __ember_fits(n, unit, size) \
	((size) == (size_t)-1 || (__builtin_constant_p((n) <= (size) / (unit)) && (n) <= (size) / (unit)))

#define __ember_checked extern __inline __attribute__((__always_inline__, __gnu_inline__, __artificial__))

#ifdef __cplusplus
extern "C" {
#endif
/* Ends the process with "*** buffer overflow detected ***: terminated". */
__attribute__((__noreturn__)) void __chk_fail(void);
#ifdef __cplusplus
}
#endif

#endif
