/* sys/klog.h: the kernel log buffer. */
#ifndef _SYS_KLOG_H
#define _SYS_KLOG_H

#ifdef __cplusplus
extern "C" {
#endif

int klogctl(int type, char *buffer, int length);

#ifdef __cplusplus
}
#endif

#endif
