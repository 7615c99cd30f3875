// hasmntopt.cpp: finding one option among a mount entry's comma-separated options.
#include <mntent.h>
#include <string.h>

extern "C" {

// The option must be a whole one: "ro" is not found in "errors=remount-ro", and "user" is not
// found in "users"; "mode" is found in "mode=755", whose value follows it.
char *hasmntopt(const struct mntent *entry, const char *option)
{
	if (!entry || !entry->mnt_opts || !option)
		return nullptr;
	size_t length = strlen(option);
	if (!length)
		return nullptr;
	char *p = entry->mnt_opts;
	for (;;) {
		if (strncmp(p, option, length) == 0 && (p[length] == 0 || p[length] == ',' || p[length] == '='))
			return p;
		p = strchr(p, ',');
		if (!p)
			return nullptr;
		p++;
	}
}

}
