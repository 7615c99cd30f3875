// guard.cpp: the stack protector's guard word and the report that ends a process whose
// stack or buffer checks failed.
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "startup/process.h"

extern "C" {

// Filled from the kernel's random bytes at start-up; clients compiled with the stack
// protector read it at its fixed address.
unsigned long __stack_chk_guard;

}

namespace ember {

// The stack may be overwritten already: no allocation, no stream, one write, then abort.
// Built without the protector itself (see the Makefile), or a failed check would recurse.
[[noreturn]] void report_fatal(const char *text)
{
	char line[256];
	size_t used = 0;
	if (const char *name = program_invocation_name) {
		if (const char *slash = strrchr(name, '/'))
			name = slash + 1;
		size_t n = strnlen(name, sizeof line - 64);
		memcpy(line, name, n);
		memcpy(line + n, ": ", 2);
		used = n + 2;
	}
	size_t n = strnlen(text, sizeof line - used - 1);
	memcpy(line + used, text, n);
	line[used + n] = '\n';
	write(2, line, used + n + 1);
	abort();
}

}

extern "C" void __stack_chk_fail(void)
{
	ember::report_fatal("*** stack smashing detected ***: terminated");
}
