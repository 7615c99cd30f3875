// kernel.h: the internal kernel entries, with the kernel's own prototypes, for the adapted calls.
#ifndef EMBER_SYSCALLS_KERNEL_H
#define EMBER_SYSCALLS_KERNEL_H

#include <sys/types.h>
#include <sys/select.h>
#include <sys/statfs.h>
#include <sys/time.h>
#include <sys/socket.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>

#define EMBER_HIDDEN __attribute__((__visibility__("hidden")))

extern "C" {
EMBER_HIDDEN int sys_open(const char *path, int flags, mode_t mode);
// The offset arrives as two 32-bit halves, high first; the 64-bit result is stored through a pointer.
EMBER_HIDDEN int sys_llseek(int fd, unsigned long high, unsigned long low, long long *result,
                            unsigned int whence);
EMBER_HIDDEN int sys_statfs64(const char *path, size_t size, struct statfs *buffer);
EMBER_HIDDEN int sys_fstatfs64(int fd, size_t size, struct statfs *buffer);
// Returns the length of the path with its terminating zero.
EMBER_HIDDEN int sys_getcwd(char *buffer, size_t size);
// Returns the number of bytes of the mask the kernel wrote.
EMBER_HIDDEN int sys_sched_getaffinity(pid_t pid, size_t size, void *mask);
// Returns 20 minus the nice value, 1 to 40.
EMBER_HIDDEN int sys_getpriority(int which, id_t who);

EMBER_HIDDEN int sys_rt_sigaction(int sig, const struct sigaction *action, struct sigaction *old,
                                  size_t set_size);
EMBER_HIDDEN int sys_rt_sigprocmask(int how, const sigset_t *set, sigset_t *old, size_t set_size);
EMBER_HIDDEN int sys_rt_sigpending(sigset_t *set, size_t set_size);
EMBER_HIDDEN int sys_rt_sigsuspend(const sigset_t *mask, size_t set_size);

// The sixth argument points at a pair of words: the signal mask (or null) and its size.
EMBER_HIDDEN int sys_pselect6_time64(int count, fd_set *readable, fd_set *writable, fd_set *errors,
                                     struct timespec *timeout, const unsigned long *mask_data);
EMBER_HIDDEN int sys_ppoll_time64(struct pollfd *fds, nfds_t count, struct timespec *timeout,
                                  const sigset_t *mask, size_t set_size);

// Only the time-zone half is used: the time itself goes through the 64-bit clock calls.
EMBER_HIDDEN int sys_gettimeofday(struct __timeval32 *tv, struct timezone *tz);
EMBER_HIDDEN int sys_settimeofday(const struct __timeval32 *tv, const struct timezone *tz);
EMBER_HIDDEN int sys_clock_nanosleep_time64(clockid_t clock, int flags,
                                            const struct timespec *request,
                                            struct timespec *remainder);

// Returns the new break, or the old one when the kernel refuses to move it.
EMBER_HIDDEN unsigned long sys_brk(unsigned long address);
// The offset counts units of 4096 bytes, whatever the page size.
EMBER_HIDDEN void *sys_mmap2(void *address, size_t length, int prot, int flags, int fd,
                             unsigned long offset_units);

// The records are the kernel's: 64-bit limits, and a timespec with 64-bit seconds.
EMBER_HIDDEN int sys_prlimit64(pid_t pid, int resource, const struct rlimit *limit, struct rlimit *old);
EMBER_HIDDEN int sys_rt_sigtimedwait_time64(const sigset_t *set, siginfo_t *info,
                                            const struct timespec *timeout, size_t set_size);
EMBER_HIDDEN ssize_t sys_getrandom(void *buffer, size_t count, unsigned int flags);

// The kernel's clock-discipline record: every field 64 bits wide, time as two 64-bit words.
struct kernel_timex {
	unsigned int modes;
	int pad0;
	long long offset, freq, maxerror, esterror;
	int status;
	int pad1;
	long long constant, precision, tolerance;
	long long time_sec, time_usec;
	long long tick, ppsfreq, jitter;
	int shift;
	int pad2;
	long long stabil, jitcnt, calcnt, errcnt, stbcnt;
	int tai;
	int reserved[11];
};
EMBER_HIDDEN int sys_clock_adjtime64(clockid_t clock, struct kernel_timex *buffer);

EMBER_HIDDEN int sys_reboot(unsigned int magic1, unsigned int magic2, int command, void *argument);

EMBER_HIDDEN int sys_fcntl64(int fd, int command, unsigned long argument);
// Returns the kernel's value unchanged: an owning process group comes back negated, and
// groups 1 to 4095 would otherwise read as errors.
EMBER_HIDDEN int sys_fcntl64_raw(int fd, int command, unsigned long argument);
EMBER_HIDDEN int sys_setsockopt(int fd, int level, int name, const void *value, socklen_t length);
EMBER_HIDDEN int sys_getsockopt(int fd, int level, int name, void *value, socklen_t *length);
}

#endif
