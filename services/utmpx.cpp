// utmpx.cpp: the login records, an empty database: early boot keeps no record of logins.
#include <utmpx.h>
#include <utmp.h>

extern "C" {

void setutxent(void) {}

void endutxent(void) {}

struct utmpx *getutxent(void)
{
	return nullptr;
}

struct utmpx *getutxid(const struct utmpx *)
{
	return nullptr;
}

struct utmpx *getutxline(const struct utmpx *)
{
	return nullptr;
}

// The record is accepted as written, and so returned, but kept nowhere.
struct utmpx *pututxline(const struct utmpx *record)
{
	return const_cast<struct utmpx *>(record);
}

int utmpxname(const char *)
{
	return 0;
}

void updwtmpx(const char *, const struct utmpx *) {}

void setutent(void) __attribute__((alias("setutxent")));
void endutent(void) __attribute__((alias("endutxent")));

struct utmp *getutent(void)
{
	return nullptr;
}

struct utmp *getutid(const struct utmp *)
{
	return nullptr;
}

struct utmp *getutline(const struct utmp *)
{
	return nullptr;
}

struct utmp *pututline(const struct utmp *record)
{
	return const_cast<struct utmp *>(record);
}

int utmpname(const char *file) __attribute__((alias("utmpxname")));

void updwtmp(const char *, const struct utmp *) {}

void logwtmp(const char *, const char *, const char *) {}

}
