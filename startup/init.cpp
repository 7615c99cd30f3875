// init.cpp: start-up from the kernel's initial stack to the client's main, and the
// process-wide variables the library shares with its clients.
#include <errno.h>
#include <stdlib.h>
#include <unistd.h>
#include <sys/auxv.h>
#include "startup/process.h"

extern "C" {

int errno;
char **environ;
unsigned long auxv_values[33];
char *program_invocation_name;
unsigned page_size;
int page_shift;

// The stack holds argc, the argument pointers and a null, the environment pointers and a
// null, then (type, value) pairs up to one of type AT_NULL.
void library_init(unsigned long *initial_stack)
{
	int argc = static_cast<int>(initial_stack[0]);
	char **argv = reinterpret_cast<char **>(initial_stack + 1);
	char **envp = argv + argc + 1;
	char **p = envp;
	while (*p)
		p++;
	auxv_start = reinterpret_cast<unsigned long *>(p + 1);
	for (const unsigned long *pair = auxv_start; pair[0] != AT_NULL; pair += 2)
		if (pair[0] <= 32)
			auxv_values[pair[0]] = pair[1];

	// This function never returns, so it is the one frame that may see the guard change.
	// The zero low byte stops a string copy that runs over the guard. The random bytes need
	// not be word-aligned: ARMv7 loads a word from any address.
	if (auto random = reinterpret_cast<const void *>(auxv_values[AT_RANDOM])) {
		unsigned long word;
		__builtin_memcpy(&word, random, sizeof word);
		__stack_chk_guard = word & ~0xfful;
	}
	if (auxv_values[AT_SECURE])
		secure_standard_descriptors();

	page_size = auxv_values[AT_PAGESZ];
	page_shift = 31 - __builtin_clz(page_size);
	environ = envp;
	program_invocation_name = argc ? argv[0] : nullptr;

	// A function pointer call is a blx, so an entry in either instruction set works.
	auto client_main = reinterpret_cast<int (*)(int, char **, char **)>(auxv_values[AT_ENTRY]);
	exit(client_main(argc, argv, envp));
}

}
