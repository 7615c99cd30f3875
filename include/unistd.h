/* unistd.h: processes, identities, descriptors, files, the program break and sleeping. */
#ifndef _UNISTD_H
#define _UNISTD_H

#include <bits/null.h>
#include <bits/size_t.h>
#include <bits/ssize_t.h>
#include <bits/off_t.h>
#include <bits/pid_t.h>
#include <bits/uid_t.h>
#include <bits/gid_t.h>
#include <bits/useconds_t.h>
#include <bits/intptr_t.h>
#include <bits/seek.h>

#ifdef __cplusplus
extern "C" {
#endif

#define STDIN_FILENO  0
#define STDOUT_FILENO 1
#define STDERR_FILENO 2

#define F_OK 0
#define X_OK 1
#define W_OK 2
#define R_OK 4

/* The editions of POSIX the interfaces follow. */
#define _POSIX_VERSION  200809L
#define _POSIX2_VERSION 200809L

/* Names for sysconf: limits answer -1 (errno unchanged) when there is none, options answer
   -1 when the library lacks them and 200809 (or 1) when it has them. */
#define _SC_PAGESIZE  1
#define _SC_PAGE_SIZE _SC_PAGESIZE
#define _SC_CLK_TCK   2
#define _SC_OPEN_MAX  3
#define _SC_ARG_MAX                      4
#define _SC_CHILD_MAX                    5
#define _SC_HOST_NAME_MAX                6
#define _SC_LOGIN_NAME_MAX               7
#define _SC_NGROUPS_MAX                  8
#define _SC_RE_DUP_MAX                   9
#define _SC_STREAM_MAX                   10
#define _SC_SYMLOOP_MAX                  11
#define _SC_TTY_NAME_MAX                 12
#define _SC_TZNAME_MAX                   13
#define _SC_VERSION                      14
#define _SC_2_VERSION                    15
#define _SC_BC_BASE_MAX                  16
#define _SC_BC_DIM_MAX                   17
#define _SC_BC_SCALE_MAX                 18
#define _SC_BC_STRING_MAX                19
#define _SC_COLL_WEIGHTS_MAX             20
#define _SC_EXPR_NEST_MAX                21
#define _SC_LINE_MAX                     22
#define _SC_IOV_MAX                      23
#define _SC_UIO_MAXIOV                   _SC_IOV_MAX
#define _SC_ATEXIT_MAX                   24
#define _SC_GETPW_R_SIZE_MAX             25
#define _SC_GETGR_R_SIZE_MAX             26
#define _SC_NPROCESSORS_CONF             27
#define _SC_NPROCESSORS_ONLN             28
#define _SC_PHYS_PAGES                   29
#define _SC_AVPHYS_PAGES                 30
#define _SC_RTSIG_MAX                    31
#define _SC_SIGQUEUE_MAX                 32
#define _SC_SEM_NSEMS_MAX                33
#define _SC_SEM_VALUE_MAX                34
#define _SC_DELAYTIMER_MAX               35
#define _SC_MQ_OPEN_MAX                  36
#define _SC_MQ_PRIO_MAX                  37
#define _SC_AIO_LISTIO_MAX               38
#define _SC_AIO_MAX                      39
#define _SC_AIO_PRIO_DELTA_MAX           40
#define _SC_TIMER_MAX                    41
#define _SC_THREAD_DESTRUCTOR_ITERATIONS 42
#define _SC_THREAD_KEYS_MAX              43
#define _SC_THREAD_STACK_MIN             44
#define _SC_THREAD_THREADS_MAX           45
#define _SC_JOB_CONTROL                  46
#define _SC_SAVED_IDS                    47
#define _SC_ADVISORY_INFO                48
#define _SC_ASYNCHRONOUS_IO              49
#define _SC_BARRIERS                     50
#define _SC_CLOCK_SELECTION              51
#define _SC_CPUTIME                      52
#define _SC_FSYNC                        53
#define _SC_IPV6                         54
#define _SC_MAPPED_FILES                 55
#define _SC_MEMLOCK                      56
#define _SC_MEMLOCK_RANGE                57
#define _SC_MEMORY_PROTECTION            58
#define _SC_MESSAGE_PASSING              59
#define _SC_MONOTONIC_CLOCK              60
#define _SC_PRIORITIZED_IO               61
#define _SC_PRIORITY_SCHEDULING          62
#define _SC_RAW_SOCKETS                  63
#define _SC_READER_WRITER_LOCKS          64
#define _SC_REALTIME_SIGNALS             65
#define _SC_REGEXP                       66
#define _SC_SEMAPHORES                   67
#define _SC_SHARED_MEMORY_OBJECTS        68
#define _SC_SHELL                        69
#define _SC_SPAWN                        70
#define _SC_SPIN_LOCKS                   71
#define _SC_SPORADIC_SERVER              72
#define _SC_SS_REPL_MAX                  73
#define _SC_SYNCHRONIZED_IO              74
#define _SC_THREAD_ATTR_STACKADDR        75
#define _SC_THREAD_ATTR_STACKSIZE        76
#define _SC_THREAD_CPUTIME               77
#define _SC_THREAD_PRIO_INHERIT          78
#define _SC_THREAD_PRIO_PROTECT          79
#define _SC_THREAD_PRIORITY_SCHEDULING   80
#define _SC_THREAD_PROCESS_SHARED        81
#define _SC_THREAD_ROBUST_PRIO_INHERIT   82
#define _SC_THREAD_ROBUST_PRIO_PROTECT   83
#define _SC_THREAD_SAFE_FUNCTIONS        84
#define _SC_THREAD_SPORADIC_SERVER       85
#define _SC_THREADS                      86
#define _SC_TIMEOUTS                     87
#define _SC_TIMERS                       88
#define _SC_TRACE                        89
#define _SC_TRACE_EVENT_FILTER           90
#define _SC_TRACE_EVENT_NAME_MAX         91
#define _SC_TRACE_INHERIT                92
#define _SC_TRACE_LOG                    93
#define _SC_TRACE_NAME_MAX               94
#define _SC_TRACE_SYS_MAX                95
#define _SC_TRACE_USER_EVENT_MAX         96
#define _SC_TYPED_MEMORY_OBJECTS         97
#define _SC_V7_ILP32_OFF32               98
#define _SC_V7_ILP32_OFFBIG              99
#define _SC_V7_LP64_OFF64                100
#define _SC_V7_LPBIG_OFFBIG              101
#define _SC_V6_ILP32_OFF32               102
#define _SC_V6_ILP32_OFFBIG              103
#define _SC_V6_LP64_OFF64                104
#define _SC_V6_LPBIG_OFFBIG              105
#define _SC_2_C_BIND                     106
#define _SC_2_C_DEV                      107
#define _SC_2_CHAR_TERM                  108
#define _SC_2_FORT_DEV                   109
#define _SC_2_FORT_RUN                   110
#define _SC_2_LOCALEDEF                  111
#define _SC_2_PBS                        112
#define _SC_2_PBS_ACCOUNTING             113
#define _SC_2_PBS_CHECKPOINT             114
#define _SC_2_PBS_LOCATE                 115
#define _SC_2_PBS_MESSAGE                116
#define _SC_2_PBS_TRACK                  117
#define _SC_2_SW_DEV                     118
#define _SC_2_UPE                        119
#define _SC_XOPEN_CRYPT                  120
#define _SC_XOPEN_ENH_I18N               121
#define _SC_XOPEN_REALTIME               122
#define _SC_XOPEN_REALTIME_THREADS       123
#define _SC_XOPEN_SHM                    124
#define _SC_XOPEN_STREAMS                125
#define _SC_XOPEN_UNIX                   126
#define _SC_XOPEN_UUCP                   127
#define _SC_XOPEN_VERSION                128

/* Names for pathconf and fpathconf. */
#define _PC_LINK_MAX               0
#define _PC_MAX_CANON              1
#define _PC_MAX_INPUT              2
#define _PC_NAME_MAX               3
#define _PC_PATH_MAX               4
#define _PC_PIPE_BUF               5
#define _PC_CHOWN_RESTRICTED       6
#define _PC_NO_TRUNC               7
#define _PC_VDISABLE               8
#define _PC_SYNC_IO                9
#define _PC_ASYNC_IO               10
#define _PC_PRIO_IO                11
#define _PC_FILESIZEBITS           12
#define _PC_REC_INCR_XFER_SIZE     13
#define _PC_REC_MAX_XFER_SIZE      14
#define _PC_REC_MIN_XFER_SIZE      15
#define _PC_REC_XFER_ALIGN         16
#define _PC_ALLOC_SIZE_MIN         17
#define _PC_SYMLINK_MAX            18
#define _PC_2_SYMLINKS             19
#define _PC_TIMESTAMP_RESOLUTION   20

/* Names for confstr. */
#define _CS_PATH 0
/* The environment a program needs to behave as POSIX asks: none here, the empty text. */
#define _CS_V6_ENV 1148
#define _CS_V7_ENV 1149

/* The environment: name=value strings up to a null pointer. */
extern char **environ;

/* Processes. */
__attribute__((__noreturn__)) void _exit(int status);
pid_t fork(void);
/* The child borrows the parent's memory and stack until it calls execve or _exit. */
pid_t vfork(void) __attribute__((__returns_twice__));
int execve(const char *path, char *const argv[], char *const envp[]);
pid_t getpid(void);
pid_t getppid(void);
int setpgid(pid_t pid, pid_t pgid);
pid_t getpgid(pid_t pid);
pid_t setsid(void);
pid_t getsid(pid_t pid);
/* Returns 0 on success, not the new nice value. */
int nice(int increment);
int pause(void);
unsigned int alarm(unsigned int seconds);
unsigned int sleep(unsigned int seconds);
int usleep(useconds_t microseconds);
/* Any _SC_ name above; others fail with EINVAL. _SC_OPEN_MAX is the soft limit on
   descriptors, the processor counts come from the kernel's lists of possible and online
   processors, the page counts from sysinfo. */
long sysconf(int selector);
/* A _PC_ limit of the file system that holds the file; -1 without errno for no limit. */
long pathconf(const char *path, int name);
long fpathconf(int fd, int name);
/* The text of a _CS_ name, cut to fit size bytes with its terminator; answers the size the
   whole text needs, or 0 with EINVAL for an unknown name. */
size_t confstr(int name, char *buffer, size_t size);
/* The page size the kernel reported at start-up. */
int getpagesize(void);
/* Any kernel call by its number (sys/syscall.h) with up to six arguments; -1 and errno when the
   kernel answers -4095 to -1. */
long syscall(long number, ...);

/* Identities. */
uid_t getuid(void);
uid_t geteuid(void);
gid_t getgid(void);
gid_t getegid(void);
int setuid(uid_t uid);
int setgid(gid_t gid);
int seteuid(uid_t uid);
int setegid(gid_t gid);
int setreuid(uid_t ruid, uid_t euid);
int setregid(gid_t rgid, gid_t egid);
int setresuid(uid_t ruid, uid_t euid, uid_t suid);
int setresgid(gid_t rgid, gid_t egid, gid_t sgid);
int getresuid(uid_t *ruid, uid_t *euid, uid_t *suid);
int getresgid(gid_t *rgid, gid_t *egid, gid_t *sgid);
int getgroups(int size, gid_t list[]);
int setgroups(size_t size, const gid_t *list);

/* Descriptors. */
ssize_t read(int fd, void *buffer, size_t count);
ssize_t write(int fd, const void *buffer, size_t count);
int close(int fd);
off_t lseek(int fd, off_t offset, int whence);
ssize_t pread(int fd, void *buffer, size_t count, off_t offset);
ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset);
int dup(int fd);
int dup2(int fd, int target);
int dup3(int fd, int target, int flags);
int pipe(int fds[2]);
int pipe2(int fds[2], int flags);
int fsync(int fd);
int fdatasync(int fd);
/* A second entry of the same kernel call as fdatasync. */
int fdatasync2(int fd);
int ftruncate(int fd, off_t length);
int isatty(int fd);
/* The path of the terminal open on fd; ttyname_r returns 0 or an error number (ERANGE when
   size is too small). */
char *ttyname(int fd);
int ttyname_r(int fd, char *buffer, size_t size);

/* Files and directories. */
int access(const char *path, int mode);
/* The kernel call takes no flags: the flags argument is ignored. */
int faccessat(int dirfd, const char *path, int mode, int flags);
int link(const char *target, const char *path);
int linkat(int olddirfd, const char *target, int newdirfd, const char *path, int flags);
int symlink(const char *target, const char *path);
int symlinkat(const char *target, int dirfd, const char *path);
ssize_t readlink(const char *path, char *buffer, size_t size);
ssize_t readlinkat(int dirfd, const char *path, char *buffer, size_t size);
int unlink(const char *path);
int unlinkat(int dirfd, const char *path, int flags);
int rmdir(const char *path);
int chdir(const char *path);
int fchdir(int fd);
char *getcwd(char *buffer, size_t size);
int chroot(const char *path);
int chown(const char *path, uid_t owner, gid_t group);
int fchown(int fd, uid_t owner, gid_t group);
int lchown(const char *path, uid_t owner, gid_t group);
int fchownat(int dirfd, const char *path, uid_t owner, gid_t group, int flags);
void sync(void);
int syncfs(int fd);
/* Process accounting into the file at path; a null path turns it off. */
int acct(const char *path);

/* Program break: every area sbrk hands out starts on a 32-byte boundary. */
int brk(void *address);
void *sbrk(intptr_t increment);

/* Option parsing. Nothing is printed, whatever opterr holds: an unknown option gives '?' with
   optopt set; a missing argument gives ':' when optstring begins with ':', else '?', with
   optopt naming the option. A letter followed by "::" takes an optional argument, only the
   rest of its element ("-efoo"; optarg is null for "-e" alone). optind is 1 before the first
   call; setting it to 0 or 1 starts a new scan, and so does a new vector. */
extern char *optarg;
extern int optind, opterr, optopt;
int getopt(int argc, char *const argv[], const char *optstring);

/* Host and domain names. */
int gethostname(char *buffer, size_t length);
int sethostname(const char *name, size_t length);
int getdomainname(char *buffer, size_t length);
int setdomainname(const char *name, size_t length);
/* The host identifier of /etc/hostid (four bytes in the machine's order), else 0. */
long gethostid(void);

/* There is no log of sessions: the login name is that of the user owning the terminal on
   descriptor 0 (ENOTTY when it is no terminal, ENOENT when the user database lacks the
   owner). getlogin_r answers 0 or the error number (ERANGE when size is too small). */
char *getlogin(void);
int getlogin_r(char *buffer, size_t size);
/* The shells of /etc/shells one by one, comment and empty lines skipped; when the file cannot
   be read, "/bin/sh" alone. */
char *getusershell(void);
void setusershell(void);
void endusershell(void);
/* Fills the buffer with random bytes from the kernel; EIO for more than 256 bytes. */
int getentropy(void *buffer, size_t length);

/* Program execution and process groups. The list forms end their arguments with a null
   pointer (execle and execlpe take the environment after it); the p forms search PATH, or
   "/bin:/usr/bin" when PATH is not set. */
int execl(const char *path, const char *arg, ...);
int execle(const char *path, const char *arg, ...);
int execv(const char *path, char *const argv[]);
int execlp(const char *file, const char *arg, ...);
int execlpe(const char *file, const char *arg, ...);
int execvp(const char *file, char *const argv[]);
int execvpe(const char *file, char *const argv[], char *const envp[]);
/* On success returns the new session's id in a new process; the caller has ended. */
int daemon(int nochdir, int noclose);
int setpgrp(void);
pid_t getpgrp(void);

#ifdef __cplusplus
}
#endif

#if defined(_FORTIFY_SOURCE) && defined(__OPTIMIZE__)
#include <bits/unistd_fortify.h>
#endif

#endif
