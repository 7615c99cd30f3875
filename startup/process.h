// process.h: process-wide values recorded at start-up for the rest of the library.
#ifndef EMBER_STARTUP_PROCESS_H
#define EMBER_STARTUP_PROCESS_H

extern "C" {
// The page size from the auxiliary vector, and its base-2 logarithm.
extern unsigned page_size;
extern int page_shift;

[[noreturn]] void library_init(unsigned long *initial_stack);
}

#endif
