// start.cpp: the start object ember-cc links in front of a client that has constructors or
// destructors (.preinit_array, .init_array, .fini_array). It becomes the client's entry: the
// image calls it as it would call main, and it runs the arrays around main. Clients without
// those sections never contain it, so they pay nothing for it.
#include <stdlib.h>
#include <sys/auxv.h>
#include <sys/mman.h>

using array_function = void (*)(int, char **, char **);
using exit_function = void (*)(void);

// The linker marks the bounds of each array (hidden, in the client itself).
extern "C" {
extern const array_function __preinit_array_start[], __preinit_array_end[];
extern const array_function __init_array_start[], __init_array_end[];
extern const exit_function __fini_array_start[], __fini_array_end[];
}

// The client's main, by its symbol: C++ gives main no mangled name but lets no code call it.
int client_main(int, char **, char **) __asm__("main");

namespace {

// The 32-bit ELF program header, as the kernel reports the client's through AT_PHDR.
struct program_header {
	unsigned long type, offset, vaddr, paddr, filesz, memsz, flags, align;
};
constexpr unsigned long pt_gnu_relro = 0x6474e552;

// Linked with -z relro, the client marks the tables above as data that nothing writes after
// the load; nothing is relocated at run time, so they can be made read-only at once. The
// linker ends that range on a page boundary; a page it shares with other data stays writable.
void protect_tables()
{
	auto ph = reinterpret_cast<const program_header *>(auxv_values[AT_PHDR]);
	unsigned long page_mask = -auxv_values[AT_PAGESZ];
	for (unsigned long i = 0; i < auxv_values[AT_PHNUM]; i++)
		if (ph[i].type == pt_gnu_relro) {
			unsigned long start = ph[i].vaddr & page_mask;
			unsigned long end = (ph[i].vaddr + ph[i].memsz) & page_mask;
			if (start < end && mprotect(reinterpret_cast<void *>(start), end - start, PROT_READ) != 0)
				abort();
		}
}

// Destructors run in the reverse order of the constructors.
void run_fini_array()
{
	for (const exit_function *f = __fini_array_end; f != __fini_array_start;)
		(*--f)();
}

}

extern "C" int __ember_start(int argc, char **argv, char **envp)
{
	protect_tables();
	for (const array_function *f = __preinit_array_start; f != __preinit_array_end; f++)
		(*f)(argc, argv, envp);
	// Registered before any constructor runs, so that what constructors and main register
	// with atexit runs first and .fini_array last, the order C and C++ compilers expect.
	const exit_function *fini = __fini_array_start;
	if (fini != __fini_array_end && atexit(run_fini_array) != 0)
		abort();
	for (const array_function *f = __init_array_start; f != __init_array_end; f++)
		(*f)(argc, argv, envp);
	return client_main(argc, argv, envp);
}
