// environ.cpp: reading and changing the environment. Strings put into it are the library's
// own copies and are never freed, since a pointer from getenv may still be in use.
#include <stdlib.h>
#include <string.h>
#include <errno.h>
#include <unistd.h>

#include "process/environ.h"

namespace ember {

char **owned_environ;
size_t owned_environ_slots;
char *const empty_environ[1] = { nullptr };

namespace {

// The slots a first private array gets beyond the entries and the terminator.
constexpr size_t SPARE_SLOTS = 32;

bool matches(const char *entry, const char *name, size_t n)
{
	return strncmp(entry, name, n) == 0 && entry[n] == '=';
}

// Names refused by setenv and unsetenv.
bool bad_name(const char *name)
{
	return !name || !*name || strchr(name, '=');
}

} // namespace

int environ_insert(char *string, size_t prefix, bool replace)
{
	size_t n = 0;
	if (environ) {
		for (; environ[n]; n++) {
			if (strncmp(environ[n], string, prefix) == 0) {
				if (replace)
					environ[n] = string;
				else
					free(string);
				return 0;
			}
		}
	}

	if (owned_environ && environ != owned_environ) {
		free(owned_environ);
		owned_environ = nullptr;
		owned_environ_slots = 0;
	}
	if (!owned_environ) {
		// Never written into: the start-up array, empty_environ or the program's own.
		char **fresh = static_cast<char **>(malloc((n + 1 + SPARE_SLOTS) * sizeof(char *)));
		if (!fresh) {
			free(string);
			return -1;
		}
		for (size_t i = 0; i < n; i++)
			fresh[i] = environ[i];
		owned_environ = fresh;
		owned_environ_slots = n + 1 + SPARE_SLOTS;
	} else if (owned_environ_slots <= n + 1) {
		char **grown = static_cast<char **>(realloc(owned_environ,
		                                            2 * owned_environ_slots * sizeof(char *)));
		if (!grown) {
			free(string);
			return -1;
		}
		owned_environ = grown;
		owned_environ_slots *= 2;
	}
	owned_environ[n] = string;
	owned_environ[n + 1] = nullptr;
	environ = owned_environ;
	return 0;
}

} // namespace ember

using namespace ember;

extern "C" {

char *getenv(const char *name)
{
	if (!environ)
		return nullptr;
	size_t n = strlen(name);
	for (char **e = environ; *e; e++)
		if (matches(*e, name, n))
			return *e + n + 1;
	return nullptr;
}

int setenv(const char *name, const char *value, int replace)
{
	if (bad_name(name) || !value) {
		errno = EINVAL;
		return -1;
	}
	size_t n = strlen(name), v = strlen(value);
	char *string = static_cast<char *>(malloc(n + v + 2));
	if (!string)
		return -1;
	memcpy(string, name, n);
	string[n] = '=';
	memcpy(string + n + 1, value, v + 1);
	return environ_insert(string, n + 1, replace != 0);
}

// The name ends at the first '=', so a value may hold '=' of its own.
int putenv(char *string)
{
	const char *equals = string ? strchr(string, '=') : nullptr;
	if (!equals) {
		errno = EINVAL;
		return -1;
	}
	char *copy = strdup(string);
	if (!copy)
		return -1;
	return environ_insert(copy, static_cast<size_t>(equals - string) + 1, true);
}

// Every entry of the name goes, so that a duplicate from start-up cannot survive a
// successful call. The array is changed in place, whichever it is.
int unsetenv(const char *name)
{
	if (bad_name(name)) {
		errno = EINVAL;
		return -1;
	}
	if (!environ)
		return 0;
	size_t n = strlen(name);
	char **to = environ, **from = environ;
	// Slots are written only when something was removed: the array may be read-only.
	for (; *from; from++) {
		if (matches(*from, name, n))
			continue;
		if (to != from)
			*to = *from;
		to++;
	}
	if (to != from)
		*to = nullptr;
	return 0;
}

int clearenv(void)
{
	environ = const_cast<char **>(empty_environ);
	return 0;
}

}
