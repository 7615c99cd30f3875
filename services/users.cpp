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

char *const no_members[] = {nullptr};

const struct group superuser_group = {
	const_cast<char *>("root"), const_cast<char *>("x"), 0, const_cast<char **>(no_members),
};

bool is_root(const char *name)
{
	return name && strcmp(name, "root") == 0;
}

template <typename T> T *found(const T &record, bool match)
{
	if (match)
		return const_cast<T *>(&record);
	errno = ENOENT;
	return nullptr;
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
