/* sys/resource.h: scheduling priorities and resource usage. */
#ifndef _SYS_RESOURCE_H
#define _SYS_RESOURCE_H

#include <bits/id_t.h>
#include <bits/timeval32.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PRIO_MIN     (-20)
#define PRIO_MAX     20
#define PRIO_PROCESS 0
#define PRIO_PGRP    1
#define PRIO_USER    2

#define RUSAGE_SELF     0
#define RUSAGE_CHILDREN (-1)
#define RUSAGE_THREAD   1

/* The kernel's record for 32-bit processes: 32-bit times and counters. */
struct rusage {
	struct __timeval32 ru_utime;
	struct __timeval32 ru_stime;
	long ru_maxrss;
	long ru_ixrss;
	long ru_idrss;
	long ru_isrss;
	long ru_minflt;
	long ru_majflt;
	long ru_nswap;
	long ru_inblock;
	long ru_oublock;
	long ru_msgsnd;
	long ru_msgrcv;
	long ru_nsignals;
	long ru_nvcsw;
	long ru_nivcsw;
};

/* The nice value, -20 to 19; -1 is also a valid answer, so clear errno to tell it from a failure. */
int getpriority(int which, id_t who);
int setpriority(int which, id_t who, int priority);
int getrusage(int who, struct rusage *usage);

#ifdef __cplusplus
}
#endif

#endif
