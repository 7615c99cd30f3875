/* bits/syslog_fortify.h: the checked forms of syslog.h (see bits/fortify.h). */
#ifndef _BITS_SYSLOG_FORTIFY_H
#define _BITS_SYSLOG_FORTIFY_H

#include <bits/fortify.h>
#include <bits/va_list.h>

#ifdef __cplusplus
extern "C" {
#endif

/* As syslog and vsyslog; with a nonzero flag (level 2 on) a format that holds %n must not
   lie in writable memory. */
void __syslog_chk(int priority, int flag, const char *format, ...);
void __vsyslog_chk(int priority, int flag, const char *format, va_list ap);

#if __EMBER_FORTIFY > 1
__ember_checked void syslog(int priority, const char *format, ...)
{
	__syslog_chk(priority, 1, format, __builtin_va_arg_pack());
}

__ember_checked void vsyslog(int priority, const char *format, va_list ap)
{
	__vsyslog_chk(priority, 1, format, ap);
}
#endif

#ifdef __cplusplus
}
#endif

#endif
