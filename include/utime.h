/* utime.h: setting file times in whole seconds. */
#ifndef _UTIME_H
#define _UTIME_H

#include <bits/time_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Two second counts of the 64-bit time_t, so time(&buf.actime) fills exactly one of them. */
struct utimbuf {
	time_t actime;
	time_t modtime;
};

int utime(const char *path, const struct utimbuf *times);

#ifdef __cplusplus
}
#endif

#endif
