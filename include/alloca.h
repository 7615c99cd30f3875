/* alloca.h: memory on the caller's stack frame, freed when the calling function returns. */
#ifndef _ALLOCA_H
#define _ALLOCA_H

#include <bits/size_t.h>

/* The compiler makes the room itself; nothing is checked, so a size beyond the stack's limit
   faults rather than failing. */
#define alloca(size) __builtin_alloca(size)

#endif
