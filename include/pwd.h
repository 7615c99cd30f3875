/* pwd.h: the user database, which knows the superuser alone. */
#ifndef _PWD_H
#define _PWD_H

#include <bits/size_t.h>
#include <bits/uid_t.h>
#include <bits/gid_t.h>

#ifdef __cplusplus
extern "C" {
#endif

struct passwd {
	char *pw_name;
	char *pw_passwd;
	uid_t pw_uid;
	gid_t pw_gid;
	char *pw_gecos;
	char *pw_dir;
	char *pw_shell;
};

/* The record of "root" (id 0) lives in read-only memory and must not be written; any other
   name or id gives null with errno ENOENT. */
struct passwd *getpwnam(const char *name);
struct passwd *getpwuid(uid_t uid);
/* The record copied into *record, its strings into buffer: 0 with *result set to record, 0
   with *result null when there is no such user, or ERANGE when size is too small. */
int getpwnam_r(const char *name, struct passwd *record, char *buffer, size_t size, struct passwd **result);
int getpwuid_r(uid_t uid, struct passwd *record, char *buffer, size_t size, struct passwd **result);

#ifdef __cplusplus
}
#endif

#endif
