// users.cpp: the user and group databases, which know the superuser alone.
#include <pwd.h>
#include <grp.h>
#include <errno.h>
#include <string.h>

namespace {

// The password field says "x" (kept elsewhere): an empty one would mean that no password
// is needed to become root.
const struct passwd superuser_account = {
	const_cast<char *>("root"), const_cast<char *>("x"), 0, 0,
	const_cast<char *>("root"), const_cast<char *>("/"), const_cast<char *>("/bin/sh"),
};

// The group's member list holds only its null terminator, so the group has no members.
char *const no_members[] = {nullptr};

const struct group superuser_group = {
	const_cast<char *>("root"), const_cast<char *>("x"), 0, const_cast<char **>(no_members),
};

bool is_root(const char *name)
{
	return name && strcmp(name, "root") == 0;
}

// Every match hands out the same shared record. A miss sets errno to ENOENT and returns null.
template <typename T> T *found(const T &record, bool match)
{
	if (match)
		return const_cast<T *>(&record);
	errno = ENOENT;
	return nullptr;
}

// Hands out pieces of the caller's buffer; once a piece does not fit, every later one is null.
struct carver {
	char *next;
	size_t left;

	void *take(size_t size, size_t align)
	{
		// This is the padding up to the next multiple of align. At address 0x1003 with align 4 it
		// is (4 - 3) % 4 = 1. An address that is already aligned gives (4 - 0) % 4 = 0.
		size_t skip = (align - reinterpret_cast<unsigned long>(next) % align) % align;
		// A null next stays null, so one failed piece makes every later piece fail, and the caller
		// checks only once at the end.
		if (!next || skip + size > left) {
			next = nullptr;
			return nullptr;
		}
		void *piece = next + skip;
		next += skip + size;
		left -= skip + size;
		return piece;
	}

	char *copy(const char *text)
	{
		size_t size = strlen(text) + 1;
		char *piece = static_cast<char *>(take(size, 1));
		if (piece)
			memcpy(piece, text, size);
		return piece;
	}
};

int copy_account(bool match, struct passwd *record, char *buffer, size_t size, struct passwd **result)
{
	*result = nullptr;
	// Not finding the name is no error for the reentrant calls: they return 0 with the result left
	// null.
	if (!match)
		return 0;
	const struct passwd &from = superuser_account;
	carver c = {buffer, size};
	// All five strings are attempted. Any one that does not fit leaves next null for the check
	// below.
	struct passwd copy = {c.copy(from.pw_name), c.copy(from.pw_passwd), from.pw_uid, from.pw_gid,
	                      c.copy(from.pw_gecos), c.copy(from.pw_dir), c.copy(from.pw_shell)};
	// When the buffer is too small, the record is left untouched and the result stays null.
	if (!c.next)
		return ERANGE;
	*record = copy;
	*result = record;
	return 0;
}

int copy_group(bool match, struct group *record, char *buffer, size_t size, struct group **result)
{
	*result = nullptr;
	if (!match)
		return 0;
	const struct group &from = superuser_group;
	carver c = {buffer, size};
	// The member array is taken first, at pointer alignment; the strings that follow need no
	// alignment.
	char **members = static_cast<char **>(c.take(sizeof(char *), alignof(char *)));
	struct group copy = {c.copy(from.gr_name), c.copy(from.gr_passwd), from.gr_gid, members};
	if (!c.next)
		return ERANGE;
	// This write comes only after the check, because members is null when the buffer ran out.
	members[0] = nullptr;
	*record = copy;
	*result = record;
	return 0;
}

} // namespace

extern "C" {

struct passwd *getpwnam(const char *name)
{
	return found(superuser_account, is_root(name));
}

struct passwd *getpwuid(uid_t uid)
{
	return found(superuser_account, uid == 0);
}

struct group *getgrnam(const char *name)
{
	return found(superuser_group, is_root(name));
}

struct group *getgrgid(gid_t gid)
{
	return found(superuser_group, gid == 0);
}

}

extern "C" {

// A null name never matches, so the result is null with a return of 0.
int getpwnam_r(const char *name, struct passwd *record, char *buffer, size_t size, struct passwd **result)
{
	return copy_account(is_root(name), record, buffer, size, result);
}

int getpwuid_r(uid_t uid, struct passwd *record, char *buffer, size_t size, struct passwd **result)
{
	return copy_account(uid == 0, record, buffer, size, result);
}

int getgrnam_r(const char *name, struct group *record, char *buffer, size_t size, struct group **result)
{
	return copy_group(is_root(name), record, buffer, size, result);
}

int getgrgid_r(gid_t gid, struct group *record, char *buffer, size_t size, struct group **result)
{
	return copy_group(gid == 0, record, buffer, size, result);
}

}
