// group_list.cpp: a user's groups, from the group database that lists no members.
#include <grp.h>
#include <unistd.h>

extern "C" {

// No group lists members, so a user belongs to the group it is given and to no other.
int getgrouplist(const char *, gid_t group, gid_t *groups, int *count)
{
	int room = *count;
	*count = 1;
	if (room < 1)
		return -1;
	groups[0] = group;
	return 1;
}

int initgroups(const char *user, gid_t group)
{
	gid_t groups[1];
	int count = 1;
	getgrouplist(user, group, groups, &count);
	return setgroups(1, groups);
}

}
