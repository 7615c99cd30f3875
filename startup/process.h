// process.h: process-wide values recorded at start-up for the rest of the library.
#ifndef EMBER_STARTUP_PROCESS_H
#define EMBER_STARTUP_PROCESS_H

extern "C" {
// The page size from the auxiliary vector, and its base-2 logarithm.
extern unsigned page_size;
extern int page_shift;

[[noreturn]] void library_init(unsigned long *initial_stack);

// The stack protector's guard word, set from the kernel's random bytes.
extern unsigned long __stack_chk_guard;
// The first auxiliary pair on the initial stack, for getauxval.
extern const unsigned long *auxv_start;
// Opens /dev/null on each of descriptors 0 to 2 that is closed; aborts when that fails.
void secure_standard_descriptors(void);
}

namespace ember {
// Writes the program's name and text to descriptor 2 in one write, then aborts.
[[noreturn]] void report_fatal(const char *text);
}

#endif
