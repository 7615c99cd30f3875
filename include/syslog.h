/* syslog.h: the logger, which writes each message as one line to the kernel's log device. */
#ifndef _SYSLOG_H
#define _SYSLOG_H

#include <bits/va_list.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Levels: the low three bits of a priority, the only part the logger uses. */
#define LOG_EMERG   0
#define LOG_ALERT   1
#define LOG_CRIT    2
#define LOG_ERR     3
#define LOG_WARNING 4
#define LOG_NOTICE  5
#define LOG_INFO    6
#define LOG_DEBUG   7
#define LOG_PRIMASK 0x07
#define LOG_PRI(p)  ((p) & LOG_PRIMASK)
#define LOG_MAKEPRI(facility, level) ((facility) | (level))

/* Facilities are accepted and ignored: the kernel files every line under the user facility. */
#define LOG_KERN     (0 << 3)
#define LOG_USER     (1 << 3)
#define LOG_MAIL     (2 << 3)
#define LOG_DAEMON   (3 << 3)
#define LOG_AUTH     (4 << 3)
#define LOG_SYSLOG   (5 << 3)
#define LOG_LPR      (6 << 3)
#define LOG_NEWS     (7 << 3)
#define LOG_UUCP     (8 << 3)
#define LOG_CRON     (9 << 3)
#define LOG_AUTHPRIV (10 << 3)
#define LOG_FTP      (11 << 3)
#define LOG_LOCAL0   (16 << 3)
#define LOG_LOCAL1   (17 << 3)
#define LOG_LOCAL2   (18 << 3)
#define LOG_LOCAL3   (19 << 3)
#define LOG_LOCAL4   (20 << 3)
#define LOG_LOCAL5   (21 << 3)
#define LOG_LOCAL6   (22 << 3)
#define LOG_LOCAL7   (23 << 3)
#define LOG_NFACILITIES 24
#define LOG_FACMASK  0x03f8
#define LOG_FAC(p)   (((p) & LOG_FACMASK) >> 3)

#define LOG_MASK(level) (1 << (level))
#define LOG_UPTO(level) ((1 << ((level) + 1)) - 1)

/* Options: only LOG_PID and LOG_PERROR change what is written; the rest are kept and ignored. */
#define LOG_PID    0x01
#define LOG_CONS   0x02
#define LOG_ODELAY 0x04
#define LOG_NDELAY 0x08
#define LOG_NOWAIT 0x10
#define LOG_PERROR 0x20

/* The identity is copied (at most 31 bytes), so the caller's text need not outlive the call. */
void openlog(const char *ident, int option, int facility);
void syslog(int priority, const char *format, ...) __attribute__((__format__(__printf__, 2, 3)));
void vsyslog(int priority, const char *format, va_list ap) __attribute__((__format__(__printf__, 2, 0)));
/* Messages whose level is not in mask (LOG_MASK, LOG_UPTO) are dropped; 0 leaves the mask as it
   is. Returns the previous mask; every level is in it until the first change. */
int setlogmask(int mask);
/* Closes the device and forgets the identity and options given to openlog. */
void closelog(void);

/* With SYSLOG_NAMES defined before this header, the file that includes it defines the tables
   of level and facility names that log readers and writers share (once per program). */
#ifdef SYSLOG_NAMES
#define INTERNAL_NOPRI 0x10
#define INTERNAL_MARK  LOG_MAKEPRI(LOG_NFACILITIES << 3, 0)

typedef struct _code {
	char *c_name;
	int c_val;
} CODE;

CODE prioritynames[] = {
	{ (char *)"alert", LOG_ALERT }, { (char *)"crit", LOG_CRIT }, { (char *)"debug", LOG_DEBUG },
	{ (char *)"emerg", LOG_EMERG }, { (char *)"err", LOG_ERR }, { (char *)"error", LOG_ERR },
	{ (char *)"info", LOG_INFO }, { (char *)"none", INTERNAL_NOPRI },
	{ (char *)"notice", LOG_NOTICE }, { (char *)"panic", LOG_EMERG },
	{ (char *)"warn", LOG_WARNING }, { (char *)"warning", LOG_WARNING }, { 0, -1 }
};

CODE facilitynames[] = {
	{ (char *)"auth", LOG_AUTH }, { (char *)"authpriv", LOG_AUTHPRIV },
	{ (char *)"cron", LOG_CRON }, { (char *)"daemon", LOG_DAEMON }, { (char *)"ftp", LOG_FTP },
	{ (char *)"kern", LOG_KERN }, { (char *)"lpr", LOG_LPR }, { (char *)"mail", LOG_MAIL },
	{ (char *)"mark", INTERNAL_MARK }, { (char *)"news", LOG_NEWS },
	{ (char *)"security", LOG_AUTH }, { (char *)"syslog", LOG_SYSLOG },
	{ (char *)"user", LOG_USER }, { (char *)"uucp", LOG_UUCP },
	{ (char *)"local0", LOG_LOCAL0 }, { (char *)"local1", LOG_LOCAL1 },
	{ (char *)"local2", LOG_LOCAL2 }, { (char *)"local3", LOG_LOCAL3 },
	{ (char *)"local4", LOG_LOCAL4 }, { (char *)"local5", LOG_LOCAL5 },
	{ (char *)"local6", LOG_LOCAL6 }, { (char *)"local7", LOG_LOCAL7 }, { 0, -1 }
};
#endif

#ifdef __cplusplus
}
#endif

#if defined(_FORTIFY_SOURCE) && defined(__OPTIMIZE__)
#include <bits/syslog_fortify.h>
#endif

#endif
