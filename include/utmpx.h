/* utmpx.h: the login records, an empty database here: nothing is read and writes are ignored. */
#ifndef _UTMPX_H
#define _UTMPX_H

#include <bits/pid_t.h>
#include <bits/timeval.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define EMPTY         0
#define RUN_LVL       1
#define BOOT_TIME     2
#define NEW_TIME      3
#define OLD_TIME      4
#define INIT_PROCESS  5
#define LOGIN_PROCESS 6
#define USER_PROCESS  7
#define DEAD_PROCESS  8
#define ACCOUNTING    9

#define __UT_LINESIZE 32
#define __UT_NAMESIZE 32
#define __UT_HOSTSIZE 256

struct __exit_status {
	short e_termination;
	short e_exit;
};

/* The usual record; no file is ever read, so the time is the library's 64-bit timeval. */
struct utmpx {
	short ut_type;
	pid_t ut_pid;
	char ut_line[__UT_LINESIZE];
	char ut_id[4];
	char ut_user[__UT_NAMESIZE];
	char ut_host[__UT_HOSTSIZE];
	struct __exit_status ut_exit;
	int32_t ut_session;
	struct timeval ut_tv;
	int32_t ut_addr_v6[4];
	char __ut_reserved[20];
};

/* Every look-up finds nothing and gives null; pututxline accepts the record and returns it. */
void setutxent(void);
void endutxent(void);
struct utmpx *getutxent(void);
struct utmpx *getutxid(const struct utmpx *id);
struct utmpx *getutxline(const struct utmpx *line);
struct utmpx *pututxline(const struct utmpx *record);
/* Accepts any name and returns 0: there is no file to switch to. */
int utmpxname(const char *file);
void updwtmpx(const char *file, const struct utmpx *record);

#ifdef __cplusplus
}
#endif

#endif
