/* shadow.h: the shadow password database, which knows the superuser alone, with its password
   locked. */
#ifndef _SHADOW_H
#define _SHADOW_H

#include <stdio.h>
#include <bits/size_t.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SHADOW "/etc/shadow"

/* Numbers that a shadow line leaves empty read as -1 (the flag as all bits set). */
struct spwd {
	char *sp_namp;
	char *sp_pwdp;
	long sp_lstchg;
	long sp_min;
	long sp_max;
	long sp_warn;
	long sp_inact;
	long sp_expire;
	unsigned long sp_flag;
};

/* Root's record, whose password field "!" matches no password: there is no password to check
   at early boot. It lives in read-only memory and must not be written; any other name gives
   null with errno ENOENT. */
struct spwd *getspnam(const char *name);
/* The record copied into *record, its strings into buffer: 0 with *result set, 0 with *result
   null when there is no such user, or ERANGE when size is too small. */
int getspnam_r(const char *name, struct spwd *record, char *buffer, size_t size, struct spwd **result);
/* Walks the database: root's record once, then null. */
struct spwd *getspent(void);
void setspent(void);
void endspent(void);

/* A line of a shadow file, all nine fields; the record and its strings live in one buffer that
   the next call overwrites. Null with errno EINVAL for a line that is not one. */
struct spwd *sgetspent(const char *line);
/* The next line of stream that is no comment or empty line, as sgetspent reads it. */
struct spwd *fgetspent(FILE *stream);
/* Writes the record as a line; numbers of -1 (and a flag of all bits) as empty fields. */
int putspent(const struct spwd *record, FILE *stream);
/* The lock that programs editing the password files hold: /etc/.pwd.lock, locked for writing. */
int lckpwdf(void);
int ulckpwdf(void);

#ifdef __cplusplus
}
#endif

#endif
