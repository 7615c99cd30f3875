// names.cpp: the checked forms of the calls that copy a name or setting into a caller's buffer.
#include <stdlib.h>
#include <unistd.h>
#include <bits/stdlib_fortify.h>
#include <bits/unistd_fortify.h>

extern "C" {

size_t __confstr_chk(int name, char *buffer, size_t size, size_t buffer_size)
{
	if (size > buffer_size)
		__chk_fail();
	return confstr(name, buffer, size);
}

int __getlogin_r_chk(char *buffer, size_t size, size_t buffer_size)
{
	if (size > buffer_size)
		__chk_fail();
	return getlogin_r(buffer, size);
}

int __ptsname_r_chk(int fd, char *buffer, size_t size, size_t buffer_size)
{
	if (size > buffer_size)
		__chk_fail();
	return ptsname_r(fd, buffer, size);
}

}
