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

#define _SC_PAGESIZE  1
#define _SC_PAGE_SIZE _SC_PAGESIZE
#define _SC_CLK_TCK   2
#define _SC_OPEN_MAX  3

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
/* _SC_PAGESIZE, _SC_CLK_TCK and _SC_OPEN_MAX (the soft limit on descriptors, -1 when there
   is none) are known; any other selector fails with EINVAL. */
long sysconf(int selector);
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

#endif
