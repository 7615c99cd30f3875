// environ_slots: the library's private environment array: made with 32 spare slots by the
// first addition, filled in place, doubled when full, dropped once environ has moved away.
#include <stdlib.h>
#include <unistd.h>
#include "check.h"
#include "../../process/environ.h"

using ember::owned_environ;
using ember::owned_environ_slots;

static size_t entries(char **e)
{
	size_t n = 0;
	while (e && e[n])
		n++;
	return n;
}

static void name_of(char *name, int i)
{
	name[0] = 'N';
	name[1] = static_cast<char>('0' + i / 10);
	name[2] = static_cast<char>('0' + i % 10);
	name[3] = 0;
}

static void growth(void)
{
	// n counts the start-up entries that the first private array copies.
	size_t n = entries(environ);
	char **start = environ;
	CHECK(owned_environ == nullptr);
	CHECK_INT(owned_environ_slots, 0);

	// Replacing a start-up variable makes no array.
	if (n) {
		// putenv of an entry already present replaces it in place.
		CHECK_INT(putenv(start[0]), 0);
		CHECK(owned_environ == nullptr);
		CHECK(environ == start);
	}

	char name[4];
	name_of(name, 0);
	CHECK_INT(setenv(name, "v", 1), 0);
	CHECK(environ == owned_environ && environ != start);
	// The first private array holds the n copied entries, 32 spare slots and one terminator.
	CHECK_INT(owned_environ_slots, n + 33);
	char **first = owned_environ;
	// 31 more names fill the remaining spare slots without moving the array.
	for (int i = 1; i < 32; i++) {
		name_of(name, i);
		CHECK_INT(setenv(name, "v", 1), 0);
	}
	CHECK(owned_environ == first);
	CHECK_INT(owned_environ_slots, n + 33);
	CHECK_INT(entries(environ), n + 32);
	CHECK(owned_environ[n + 32] == nullptr);

	name_of(name, 32);
	CHECK_INT(setenv(name, "v", 1), 0);
	// The 33rd addition finds no free slot and doubles the array: 2 × (n + 33).
	CHECK_INT(owned_environ_slots, 2 * n + 66);
	CHECK(environ == owned_environ);
	CHECK_INT(entries(environ), n + 33);
	CHECK_STR(getenv("N00"), "v");
	CHECK_STR(getenv("N32"), "v");

	// Replacing never grows the array.
	CHECK_INT(setenv("N05", "w", 1), 0);
	CHECK_INT(owned_environ_slots, 2 * n + 66);
	CHECK_INT(entries(environ), n + 33);
}

static void after_clear(void)
{
	CHECK_INT(clearenv(), 0);
	// clearenv leaves owned_environ allocated but points environ away from it.
	CHECK(environ == const_cast<char **>(ember::empty_environ));
	CHECK(owned_environ != nullptr);
	CHECK_INT(setenv("ONLY", "1", 1), 0);
	// environ no longer points at owned_environ, so the array is rebuilt from zero entries: 0 +
	// 33.
	CHECK_INT(owned_environ_slots, 33);
	CHECK(environ == owned_environ);
	CHECK_INT(entries(environ), 1);
	CHECK_STR(environ[0], "ONLY=1");
}

static void after_assignment(void)
{
	char a[] = "A=1", b[] = "B=2";
	char *own[] = { a, b, nullptr };
	environ = own;
	CHECK_INT(setenv("C", "3", 1), 0);
	// The array copies own's two pointers, not their text, and leaves own unchanged.
	CHECK_INT(owned_environ_slots, 2 + 33);
	CHECK(environ == owned_environ);
	CHECK(owned_environ[0] == a && owned_environ[1] == b);
	CHECK(own[2] == nullptr);

	// A null environ counts as empty, so the new array has 0 + 33 slots.
	environ = nullptr;
	CHECK_INT(setenv("D", "4", 1), 0);
	CHECK_INT(owned_environ_slots, 33);
	CHECK_INT(entries(environ), 1);
}

int main()
{
	growth();
	after_clear();
	after_assignment();
	return check_done();
}
