/* syslog_names.c: with SYSLOG_NAMES, syslog.h defines the tables of level and facility names
   that log readers and writers look names up in; each ends with a null name. */
#define SYSLOG_NAMES
#include <syslog.h>
#include <string.h>
#include "check.h"

/* The loop walks the table up to its entry with a null name and returns the value of the first
   exact, case-sensitive match. When no name matches it returns -2, the value the rows below expect
   for an absent name. */
static int lookup(const CODE *table, const char *name)
{
	for (; table->c_name; table++)
		if (strcmp(table->c_name, name) == 0)
			return table->c_val;
	return -2;
}

int main(void)
{
	/* The aliases panic, error and warn give the same level as their canonical names. "none" gives
	   INTERNAL_NOPRI, and "verbose" is absent. */
	static const struct { const char *name; int level; } levels[] = {
		{ "emerg", LOG_EMERG }, { "panic", LOG_EMERG }, { "alert", LOG_ALERT },
		{ "crit", LOG_CRIT }, { "err", LOG_ERR }, { "error", LOG_ERR },
		{ "warning", LOG_WARNING }, { "warn", LOG_WARNING }, { "notice", LOG_NOTICE },
		{ "info", LOG_INFO }, { "debug", LOG_DEBUG }, { "none", INTERNAL_NOPRI },
		{ "verbose", -2 },
	};
	for (unsigned i = 0; i < sizeof levels / sizeof levels[0]; i++)
		CHECK_INT(lookup(prioritynames, levels[i].name), levels[i].level);

	/* "security" is an alias of auth, and "mark" gives INTERNAL_MARK. "local8" is absent. */
	static const struct { const char *name; int facility; } facilities[] = {
		{ "kern", LOG_KERN }, { "user", LOG_USER }, { "mail", LOG_MAIL },
		{ "daemon", LOG_DAEMON }, { "auth", LOG_AUTH }, { "security", LOG_AUTH },
		{ "syslog", LOG_SYSLOG }, { "lpr", LOG_LPR }, { "news", LOG_NEWS },
		{ "uucp", LOG_UUCP }, { "cron", LOG_CRON }, { "authpriv", LOG_AUTHPRIV },
		{ "ftp", LOG_FTP }, { "local0", LOG_LOCAL0 }, { "local7", LOG_LOCAL7 },
		{ "mark", INTERNAL_MARK }, { "local8", -2 },
	};
	for (unsigned i = 0; i < sizeof facilities / sizeof facilities[0]; i++)
		CHECK_INT(lookup(facilitynames, facilities[i].name), facilities[i].facility);
	/* The mark pseudo-facility's number equals LOG_NFACILITIES. */
	CHECK_INT(LOG_FAC(INTERNAL_MARK), LOG_NFACILITIES);
	return check_done();
}
