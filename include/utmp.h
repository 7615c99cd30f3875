/* utmp.h: the older names of the login records, over the same empty database as utmpx.h. */
#ifndef _UTMP_H
#define _UTMP_H

#include <utmpx.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The sizes come from utmpx.h, so the character arrays of struct utmp have the same lengths as
   those of struct utmpx. */
#define UT_LINESIZE __UT_LINESIZE
#define UT_NAMESIZE __UT_NAMESIZE
#define UT_HOSTSIZE __UT_HOSTSIZE
#define UTMP_FILE     "/var/run/utmp"
#define UTMP_FILENAME UTMP_FILE
#define WTMP_FILE     "/var/log/wtmp"
#define WTMP_FILENAME WTMP_FILE

/* These are macros, not fields: ut_time and ut_xtime both name the seconds of ut_tv, and ut_addr
   names the first of the four words of ut_addr_v6, so they rewrite any identifier of these names
   that appears after this header. */
#define ut_name ut_user
#define ut_time ut_tv.tv_sec
#define ut_xtime ut_tv.tv_sec
#define ut_addr ut_addr_v6[0]

struct lastlog {
	/* Unlike time_t, this second count is only 32 bits wide. */
	int32_t ll_time;
	char ll_line[UT_LINESIZE];
	char ll_host[UT_HOSTSIZE];
};

/* The same record as struct utmpx. */
struct utmp {
	short ut_type;
	pid_t ut_pid;
	char ut_line[UT_LINESIZE];
	char ut_id[4];
	char ut_user[UT_NAMESIZE];
	char ut_host[UT_HOSTSIZE];
	struct __exit_status ut_exit;
	int32_t ut_session;
	struct timeval ut_tv;
	int32_t ut_addr_v6[4];
	char __ut_reserved[20];
};

void setutent(void);
void endutent(void);
struct utmp *getutent(void);
struct utmp *getutid(const struct utmp *id);
struct utmp *getutline(const struct utmp *line);
struct utmp *pututline(const struct utmp *record);
int utmpname(const char *file);
void updwtmp(const char *file, const struct utmp *record);
void logwtmp(const char *line, const char *name, const char *host);
int login_tty(int fd);

#ifdef __cplusplus
}
#endif

#endif
