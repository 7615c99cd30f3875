/* memory.h: the old home of the memory functions, which string.h declares. */
#ifndef _MEMORY_H
#define _MEMORY_H

#include <string.h>

#endif
