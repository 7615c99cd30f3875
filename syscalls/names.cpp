// names.cpp: gethostname and getdomainname, read from uname.
#include <unistd.h>
#include <errno.h>
#include <string.h>
#include <sys/utsname.h>

namespace {

// Copies one uname field only if it fits whole with its terminating zero.
int copy_name(const char *name, char *buffer, size_t length)
{
	if (strlen(name) + 1 > length) {
		errno = EINVAL;
		return -1;
	}
	strcpy(buffer, name);
	return 0;
}

}

extern "C" {

int gethostname(char *buffer, size_t length)
{
	struct utsname names;
	if (uname(&names) < 0)
		return -1;
	return copy_name(names.nodename, buffer, length);
}

int getdomainname(char *buffer, size_t length)
{
	struct utsname names;
	if (uname(&names) < 0)
		return -1;
	return copy_name(names.domainname, buffer, length);
}

}
