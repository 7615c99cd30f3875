// environ.h: the library's own environment array, shared with the tests that inspect it.
#ifndef EMBER_PROCESS_ENVIRON_H
#define EMBER_PROCESS_ENVIRON_H

#include <stddef.h>

namespace ember {

// The array the library allocated for environ, or null, and its slots (terminator included).
extern char **owned_environ;
extern size_t owned_environ_slots;
// One null pointer in read-only data: where clearenv points environ.
extern char *const empty_environ[1];

// Puts a library-made string into the environment: prefix is its name with the '='. The
// string is freed when it turns out not to be needed or cannot be added.
int environ_insert(char *string, size_t prefix, bool replace);

} // namespace ember

#endif
