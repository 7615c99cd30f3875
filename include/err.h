/* err.h: error messages for small tools, "name: message: error text" on standard error, where
   name is the last component of the program's argv[0]. The err forms then exit with status. */
#ifndef _ERR_H
#define _ERR_H

#include <bits/va_list.h>

#ifdef __cplusplus
extern "C" {
#endif

__attribute__((__noreturn__, __format__(__printf__, 2, 3))) void err(int status, const char *format, ...);
__attribute__((__noreturn__, __format__(__printf__, 2, 3))) void errx(int status, const char *format, ...);
__attribute__((__noreturn__, __format__(__printf__, 2, 0))) void verr(int status, const char *format, va_list ap);
__attribute__((__noreturn__, __format__(__printf__, 2, 0))) void verrx(int status, const char *format, va_list ap);
__attribute__((__format__(__printf__, 1, 2))) void warn(const char *format, ...);
__attribute__((__format__(__printf__, 1, 2))) void warnx(const char *format, ...);
__attribute__((__format__(__printf__, 1, 0))) void vwarn(const char *format, va_list ap);
__attribute__((__format__(__printf__, 1, 0))) void vwarnx(const char *format, va_list ap);

#ifdef __cplusplus
}
#endif

#endif
