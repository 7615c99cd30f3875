/* utime.h: setting file times in whole seconds. */
#ifndef _UTIME_H
#define _UTIME_H

#ifdef __cplusplus
extern "C" {
#endif

/* Two signed 32-bit second counts. */
struct utimbuf {
	long actime;
	long modtime;
};

int utime(const char *path, const struct utimbuf *times);

#ifdef __cplusplus
}
#endif

#endif
