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

#ifdef __cplusplus
}
#endif

#endif
