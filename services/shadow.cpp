// shadow.cpp: the shadow password database, root's record alone, its password locked.
#include <shadow.h>
#include <errno.h>
#include <string.h>

namespace {

// "!" is the locked form: no password hashes to it, so nothing can log in as root with one.
// The ageing fields are empty (-1): no dates are kept.
const struct spwd superuser_shadow = {
	const_cast<char *>("root"), const_cast<char *>("!"), -1, -1, -1, -1, -1, -1, ~0UL,
};

bool walked;

bool is_root(const char *name)
{
	return name && strcmp(name, "root") == 0;
}

} // namespace

extern "C" {

struct spwd *getspnam(const char *name)
{
	if (is_root(name))
		return const_cast<struct spwd *>(&superuser_shadow);
	errno = ENOENT;
	return nullptr;
}

int getspnam_r(const char *name, struct spwd *record, char *buffer, size_t size, struct spwd **result)
{
	*result = nullptr;
	if (!is_root(name))
		return 0;
	const struct spwd &from = superuser_shadow;
	size_t name_size = strlen(from.sp_namp) + 1, password_size = strlen(from.sp_pwdp) + 1;
	if (size < name_size + password_size)
		return ERANGE;
	*record = from;
	record->sp_namp = static_cast<char *>(memcpy(buffer, from.sp_namp, name_size));
	record->sp_pwdp = static_cast<char *>(memcpy(buffer + name_size, from.sp_pwdp, password_size));
	*result = record;
	return 0;
}

struct spwd *getspent(void)
{
	if (walked)
		return nullptr;
	walked = true;
	return const_cast<struct spwd *>(&superuser_shadow);
}

void setspent(void)
{
	walked = false;
}

void endspent(void)
{
	walked = false;
}

}
