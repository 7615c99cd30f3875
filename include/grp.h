/* grp.h: the group database, which knows the superuser's group alone. */
#ifndef _GRP_H
#define _GRP_H

#include <bits/size_t.h>
#include <bits/gid_t.h>

#ifdef __cplusplus
extern "C" {
#endif

struct group {
	char *gr_name;
	char *gr_passwd;
	gid_t gr_gid;
	char **gr_mem;
};

/* The record of "root" (id 0) lives in read-only memory and must not be written; any other
   name or id gives null with errno ENOENT. */
struct group *getgrnam(const char *name);
struct group *getgrgid(gid_t gid);
/* The record copied into *record, its strings and member list into buffer: 0 with *result set
   to record, 0 with *result null when there is no such group, or ERANGE when size is too small. */
int getgrnam_r(const char *name, struct group *record, char *buffer, size_t size, struct group **result);
int getgrgid_r(gid_t gid, struct group *record, char *buffer, size_t size, struct group **result);
/* The groups of user: group itself and every group that lists the user, which in this
   database is none. The count, or -1 with *count set to the number needed. */
int getgrouplist(const char *user, gid_t group, gid_t *groups, int *count);
/* Sets the supplementary groups to those of getgrouplist. */
int initgroups(const char *user, gid_t group);

#ifdef __cplusplus
}
#endif

#endif
