// identity.cpp: seteuid and setegid, which change only the effective id.
#include <unistd.h>

extern "C" {

int seteuid(uid_t uid)
{
	return setreuid((uid_t)-1, uid);
}

int setegid(gid_t gid)
{
	return setregid((gid_t)-1, gid);
}

}
