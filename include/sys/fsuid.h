/* sys/fsuid.h: the user and group that file accesses are checked against. */
#ifndef _SYS_FSUID_H
#define _SYS_FSUID_H

#include <bits/uid_t.h>
#include <bits/gid_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Both return the previous value. */
int setfsuid(uid_t uid);
int setfsgid(gid_t gid);

#ifdef __cplusplus
}
#endif

#endif
