/* stddef.h: the basic types of sizes and offsets. */
#ifndef _STDDEF_H
#define _STDDEF_H

#include <bits/null.h>
#include <bits/size_t.h>
#include <bits/ptrdiff_t.h>
#include <bits/wchar_t.h>

typedef struct {
	long long __ll __attribute__((__aligned__(8)));
} max_align_t;

#define offsetof(type, member) __builtin_offsetof(type, member)

#endif
