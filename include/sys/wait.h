/* sys/wait.h: waiting for child processes and reading their status words. */
#ifndef _SYS_WAIT_H
#define _SYS_WAIT_H

#include <bits/pid_t.h>

#ifdef __cplusplus
extern "C" {
#endif

#define WNOHANG    0x00000001
#define WUNTRACED  0x00000002
#define WSTOPPED   WUNTRACED
#define WEXITED    0x00000004
#define WCONTINUED 0x00000008
#define WNOWAIT    0x01000000
#define __WNOTHREAD 0x20000000
#define __WALL     0x40000000
#define __WCLONE   0x80000000

/* Status word: exit status in bits 8-15 after a normal exit, the signal in bits 0-6 after a
   kill (bit 7 for a core dump), 0x7f in the low byte with the signal above it when stopped. */
#define WEXITSTATUS(s)  (((s) >> 8) & 0xff)
#define WTERMSIG(s)     ((s) & 0x7f)
#define WSTOPSIG(s)     WEXITSTATUS(s)
#define WCOREDUMP(s)    ((s) & 0x80)
#define WIFEXITED(s)    (WTERMSIG(s) == 0)
#define WIFSTOPPED(s)   (((s) & 0xff) == 0x7f)
#define WIFSIGNALED(s)  (WTERMSIG(s) != 0 && WTERMSIG(s) != 0x7f)
#define WIFCONTINUED(s) ((s) == 0xffff)

struct rusage;

pid_t wait4(pid_t pid, int *status, int options, struct rusage *usage);
pid_t wait(int *status);
pid_t wait3(int *status, int options, struct rusage *usage);
pid_t waitpid(pid_t pid, int *status, int options);

#ifdef __cplusplus
}
#endif

#endif
