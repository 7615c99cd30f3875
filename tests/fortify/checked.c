/* checked.c: at _FORTIFY_SOURCE 2 every checked call that would write past a buffer of known
   size ends the process with the report, and every call that fits returns what the plain
   function returns; open without a mode cannot create a file. The lengths are run-time
   values, so the checks run in the library. */
#define _FORTIFY_SOURCE 2
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>
#include "dies.h"

/* Every case takes its source from the end of this array. TEXT_OF(n) points n bytes before the
   end, so it names n - 1 characters plus the terminator. With n = 9, text + 37 - 9 is "23456789",
   which fills 9 bytes. */
static const char text[] = "abcdefghijklmnopqrstuvwxyz0123456789";
/* A string of n - 1 letters: n bytes with its terminator. */
#define TEXT_OF(n) (text + sizeof text - (n))

/* The same letters where the compiler cannot see their length. */
static const char *volatile hidden_text = text;

/* main sets these before run_cases, and the case functions only read them. zero_fd and zero_stream
   both read /dev/zero, so every read fills its whole request. */
static int zero_fd, pty_fd, sockets[2];
static FILE *zero_stream;
/* main fills this with the /proc/self/fd entry of zero_fd, so readlink returns the name of that
   open file. */
static char link_path[32];

/* Taking the address with & and calling it through a volatile function pointer hides the callee
   from the compiler, so the call cannot be replaced by a checked form at compile time. This gives
   the plain result to compare against. */
#define PLAIN(type, name, args) (*(type (*volatile)args)&name)

/* Each case function runs the same operation on the same buffer, chosen by plain: the direct call
   or PLAIN. It then hands summary the buffer, the byte count and the returned value. The table row
   gives n: 8 fills d exactly, and 9 is one byte past it. */
static long c_memcpy(int plain, size_t n)
{
	char d[8];
	void *r = plain ? PLAIN(void *, memcpy, (void *, const void *, size_t))(d, text, n) : memcpy(d, text, n);
	return summary(d, n, (char *)r - d);
}

static long c_memmove(int plain, size_t n)
{
	char d[8];
	void *r = plain ? PLAIN(void *, memmove, (void *, const void *, size_t))(d, text, n) : memmove(d, text, n);
	return summary(d, n, (char *)r - d);
}

static long c_memset(int plain, size_t n)
{
	char d[8];
	void *r = plain ? PLAIN(void *, memset, (void *, int, size_t))(d, 'q', n) : memset(d, 'q', n);
	return summary(d, n, (char *)r - d);
}

static long c_mempcpy(int plain, size_t n)
{
	char d[8];
	void *r = plain ? PLAIN(void *, mempcpy, (void *, const void *, size_t))(d, text, n) : mempcpy(d, text, n);
	return summary(d, n, (char *)r - d);
}

/* With n = 9, TEXT_OF gives 8 letters and a terminator, so the copy is one byte too long for d. */
static long c_strcpy(int plain, size_t n)
{
	char d[8];
	char *r = plain ? PLAIN(char *, strcpy, (char *, const char *))(d, TEXT_OF(n)) : strcpy(d, TEXT_OF(n));
	return summary(d, n, r - d);
}

static long c_stpcpy(int plain, size_t n)
{
	char d[8];
	char *r = plain ? PLAIN(char *, stpcpy, (char *, const char *))(d, TEXT_OF(n)) : stpcpy(d, TEXT_OF(n));
	return summary(d, n, r - d);
}

/* The source has two letters, so strncpy pads with zeros up to n. For n = 9 the padding alone runs
   past d. */
static long c_strncpy(int plain, size_t n)
{
	char d[8];
	char *r = plain ? PLAIN(char *, strncpy, (char *, const char *, size_t))(d, "ab", n) : strncpy(d, "ab", n);
	return summary(d, n, r - d);
}

static long c_stpncpy(int plain, size_t n)
{
	char d[8];
	char *r = plain ? PLAIN(char *, stpncpy, (char *, const char *, size_t))(d, "ab", n) : stpncpy(d, "ab", n);
	return summary(d, n, r - d);
}

/* "xy" and n - 3 more letters fill n bytes. */
static long c_strcat(int plain, size_t n)
{
	char d[8] = "xy";
	char *r = plain ? PLAIN(char *, strcat, (char *, const char *))(d, TEXT_OF(n - 2)) : strcat(d, TEXT_OF(n - 2));
	return summary(d, n, r - d);
}

static long c_strncat(int plain, size_t n)
{
	/* strncat appends at most n - 3 letters and then a terminator. That gives 2 + (n - 3) + 1 = n
	   bytes, matching c_strcat. */
	char d[8] = "xy";
	char *r = plain ? PLAIN(char *, strncat, (char *, const char *, size_t))(d, text, n - 3)
	                : strncat(d, text, n - 3);
	return summary(d, n, r - d);
}

static long c_strlcpy(int plain, size_t n)
{
	char d[8];
	/* The return value is the full length of text (36), not the count copied. The buffer contents
	   show the truncation to n - 1 letters. */
	size_t r = plain ? PLAIN(size_t, strlcpy, (char *, const char *, size_t))(d, text, n) : strlcpy(d, text, n);
	return summary(d, n, (long)r);
}

static long c_strlcat(int plain, size_t n)
{
	char d[8] = "xy";
	size_t r = plain ? PLAIN(size_t, strlcat, (char *, const char *, size_t))(d, text, n) : strlcat(d, text, n);
	return summary(d, n, (long)r);
}

static long c_sprintf(int plain, size_t n)
{
	char d[8];
	/* The length of TEXT_OF(n) depends on n, which is known only at run time, so any size check
	   has to happen in the library. */
	int r = plain ? PLAIN(int, sprintf, (char *, const char *, ...))(d, "%s", TEXT_OF(n))
	              : sprintf(d, "%s", TEXT_OF(n));
	return summary(d, n, r);
}

static long c_snprintf(int plain, size_t n)
{
	char d[8];
	/* hidden_text is 36 letters, so n alone bounds the write, and the return value is 36 whatever
	   n is. */
	int r = plain ? PLAIN(int, snprintf, (char *, size_t, const char *, ...))(d, n, "%s", hidden_text)
	              : snprintf(d, n, "%s", hidden_text);
	return summary(d, n, r);
}

/* This one function holds both vsprintf and vsnprintf, so the va_list is started and ended around
   a single call. bounded picks the form that takes n. */
static long v_format(int plain, size_t n, int bounded, const char *format, ...)
{
	char d[8];
	va_list ap;
	int r;
	va_start(ap, format);
	if (bounded)
		r = plain ? PLAIN(int, vsnprintf, (char *, size_t, const char *, va_list))(d, n, format, ap)
		          : vsnprintf(d, n, format, ap);
	else
		r = plain ? PLAIN(int, vsprintf, (char *, const char *, va_list))(d, format, ap)
		          : vsprintf(d, format, ap);
	va_end(ap);
	return summary(d, n, r);
}

static long c_vsprintf(int plain, size_t n)
{
	return v_format(plain, n, 0, "%s", TEXT_OF(n));
}

static long c_vsnprintf(int plain, size_t n)
{
	return v_format(plain, n, 1, "%s", hidden_text);
}

static long c_fgets(int plain, size_t n)
{
	char d[8];
	/* /dev/zero has no newline, so fgets stores n - 1 zero bytes and a terminator. On success it
	   returns d, making the offset 0. */
	char *r = plain ? PLAIN(char *, fgets, (char *, int, FILE *))(d, (int)n, zero_stream)
	                : fgets(d, (int)n, zero_stream);
	return summary(d, n, r - d);
}

static long c_fread(int plain, size_t n)
{
	char d[8];
	size_t r = plain ? PLAIN(size_t, fread, (void *, size_t, size_t, FILE *))(d, 1, n, zero_stream)
	                 : fread(d, 1, n, zero_stream);
	return summary(d, n, (long)r);
}

static long c_fgets_unlocked(int plain, size_t n)
{
	char d[8];
	char *r = plain ? PLAIN(char *, fgets_unlocked, (char *, int, FILE *))(d, (int)n, zero_stream)
	                : fgets_unlocked(d, (int)n, zero_stream);
	return summary(d, n, r - d);
}

static long c_fread_unlocked(int plain, size_t n)
{
	char d[8];
	size_t r = plain ? PLAIN(size_t, fread_unlocked, (void *, size_t, size_t, FILE *))(d, 1, n, zero_stream)
	                 : fread_unlocked(d, 1, n, zero_stream);
	return summary(d, n, (long)r);
}

static long c_read(int plain, size_t n)
{
	char d[8];
	ssize_t r = plain ? PLAIN(ssize_t, read, (int, void *, size_t))(zero_fd, d, n) : read(zero_fd, d, n);
	return summary(d, n, r);
}

static long c_pread(int plain, size_t n)
{
	char d[8];
	ssize_t r = plain ? PLAIN(ssize_t, pread, (int, void *, size_t, off_t))(zero_fd, d, n, 0)
	                  : pread(zero_fd, d, n, 0);
	return summary(d, n, r);
}

static long c_readlink(int plain, size_t n)
{
	char d[8];
	/* readlink adds no terminator, so summary gets only the r bytes it wrote. A failure (-1)
	   counts as zero bytes. */
	ssize_t r = plain ? PLAIN(ssize_t, readlink, (const char *, char *, size_t))(link_path, d, n)
	                  : readlink(link_path, d, n);
	return summary(d, r > 0 ? (size_t)r : 0, r);
}

static long c_readlinkat(int plain, size_t n)
{
	char d[8];
	ssize_t r = plain ? PLAIN(ssize_t, readlinkat, (int, const char *, char *, size_t))(AT_FDCWD, link_path, d, n)
	                  : readlinkat(AT_FDCWD, link_path, d, n);
	return summary(d, r > 0 ? (size_t)r : 0, r);
}

static long c_getcwd(int plain, size_t n)
{
	char d[8];
	/* errno is cleared first, so the negative errno returned on failure comes from this call
	   alone. The buffer is not compared because what it holds depends on the working directory. */
	errno = 0;
	char *r = plain ? PLAIN(char *, getcwd, (char *, size_t))(d, n) : getcwd(d, n);
	return summary("", 0, r ? 1 : -errno);
}

static long c_getgroups(int plain, size_t n)
{
	/* Here n counts gid_t entries, not bytes. The table's 2 and 3 are the array's length and one
	   more. */
	gid_t d[2];
	errno = 0;
	int r = plain ? PLAIN(int, getgroups, (int, gid_t *))((int)n, d) : getgroups((int)n, d);
	return summary("", 0, r < 0 ? -errno : r);
}

static long c_ttyname_r(int plain, size_t n)
{
	char d[8];
	/* zero_fd is /dev/zero, which is not a terminal, so only the returned code is compared. */
	int r = plain ? PLAIN(int, ttyname_r, (int, char *, size_t))(zero_fd, d, n) : ttyname_r(zero_fd, d, n);
	return summary("", 0, r);
}

static long c_gethostname(int plain, size_t n)
{
	char d[64];
	errno = 0;
	int r = plain ? PLAIN(int, gethostname, (char *, size_t))(d, n) : gethostname(d, n);
	return summary(d, r == 0 ? strlen(d) : 0, r ? -errno : 0);
}

static long c_getdomainname(int plain, size_t n)
{
	char d[64];
	errno = 0;
	int r = plain ? PLAIN(int, getdomainname, (char *, size_t))(d, n) : getdomainname(d, n);
	return summary(d, r == 0 ? strlen(d) : 0, r ? -errno : 0);
}

static long c_confstr(int plain, size_t n)
{
	char d[8];
	size_t r = plain ? PLAIN(size_t, confstr, (int, char *, size_t))(_CS_PATH, d, n) : confstr(_CS_PATH, d, n);
	return summary(d, n, (long)r);
}

static long c_getlogin_r(int plain, size_t n)
{
	char d[8];
	int r = plain ? PLAIN(int, getlogin_r, (char *, size_t))(d, n) : getlogin_r(d, n);
	return summary(d, r == 0 ? strlen(d) : 0, r);
}

static long c_ptsname_r(int plain, size_t n)
{
	char d[32];
	int r = plain ? PLAIN(int, ptsname_r, (int, char *, size_t))(pty_fd, d, n) : ptsname_r(pty_fd, d, n);
	return summary(d, r == 0 ? strlen(d) : 0, r);
}

/* n selects the buffer: 0 one of PATH_MAX bytes, else one byte short of it. */
static long c_realpath(int plain, size_t n)
{
	/* realpath takes no size, so the buffer must hold PATH_MAX bytes. When n is not 0, the checked
	   call gets e, one byte short. The plain call writes "/" into whichever buffer was chosen. */
	char d[PATH_MAX], e[PATH_MAX - 1];
	char *buffer = n ? e : d;
	char *r = plain ? PLAIN(char *, realpath, (const char *, char *))("/", buffer)
	                : n ? realpath("/", e) : realpath("/", d);
	return summary(buffer, r ? strlen(buffer) : 0, r == buffer);
}

static long c_recv(int plain, size_t n)
{
	char d[8];
	/* One datagram is sent before each receive, so recv always has a message waiting and never
	   blocks. A smaller n truncates the datagram and discards its rest. */
	write(sockets[1], text, sizeof text);
	ssize_t r = plain ? PLAIN(ssize_t, recv, (int, void *, size_t, int))(sockets[0], d, n, 0)
	                  : recv(sockets[0], d, n, 0);
	return summary(d, n, r);
}

static long c_recvfrom(int plain, size_t n)
{
	char d[8];
	write(sockets[1], text, sizeof text);
	ssize_t r = plain ? PLAIN(ssize_t, recvfrom, (int, void *, size_t, int, struct sockaddr *, socklen_t *))(
	                            sockets[0], d, n, 0, NULL, NULL)
	                  : recvfrom(sockets[0], d, n, 0, NULL, NULL);
	return summary(d, n, r);
}

static long c_poll(int plain, size_t n)
{
	/* Both entries watch /dev/zero, which is always readable. n is the count of entries, and 3
	   goes one past the array. The zero timeout stops poll from waiting. */
	struct pollfd d[2] = {{zero_fd, POLLIN, 0}, {zero_fd, POLLIN, 0}};
	int r = plain ? PLAIN(int, poll, (struct pollfd *, nfds_t, int))(d, (nfds_t)n, 0) : poll(d, (nfds_t)n, 0);
	return summary(&d[0].revents, sizeof d[0].revents, r);
}

static long c_ppoll(int plain, size_t n)
{
	struct pollfd d[2] = {{zero_fd, POLLIN, 0}, {zero_fd, POLLIN, 0}};
	/* A zero timeout makes ppoll return at once, just as poll does with a timeout of 0. */
	struct timespec none = {0, 0};
	int r = plain ? PLAIN(int, ppoll, (struct pollfd *, nfds_t, const struct timespec *, const sigset_t *))(
	                        d, (nfds_t)n, &none, NULL)
	              : ppoll(d, (nfds_t)n, &none, NULL);
	return summary(&d[0].revents, sizeof d[0].revents, r);
}

/* The descriptor-set macros have no plain function: the fitting call is compared with bits. */
static long c_fd_set(int plain, size_t n)
{
	/* The plain path sets the same bit by hand, using words of 32 bits. The table's FD_SETSIZE - 1
	   is the last descriptor in the set, and FD_SETSIZE is one past it. */
	fd_set s;
	FD_ZERO(&s);
	if (plain) {
		s.fds_bits[n / 32] |= 1ul << (n % 32);
		return summary(&s, sizeof s, 1);
	}
	FD_SET((int)n, &s);
	return summary(&s, sizeof s, FD_ISSET((int)n, &s));
}

static long c_fd_clr(int plain, size_t n)
{
	fd_set s;
	/* The set starts with every bit on, so the cleared bit shows up in the compared bytes. */
	memset(&s, 0xff, sizeof s);
	if (plain)
		s.fds_bits[n / 32] &= ~(1ul << (n % 32));
	else
		FD_CLR((int)n, &s);
	return summary(&s, sizeof s, 0);
}

static long c_fd_isset(int plain, size_t n)
{
	fd_set s;
	/* The set is empty, so the fitting call answers 0, the same as the plain path. The second
	   size, cast to int, lies outside the set. */
	FD_ZERO(&s);
	return plain ? 0 : FD_ISSET((int)n, &s);
}

/* n selects the flags at run time: 0 opens for reading, 1 would create without a mode. */
static long c_open(int plain, size_t n)
{
	/* The flags are chosen at run time from n, so the compiler cannot see O_CREAT without a mode.
	   The check has to happen inside the call. */
	int flags = n ? O_WRONLY | O_CREAT : O_RDONLY;
	int fd = plain ? PLAIN(int, open, (const char *, int, ...))("/dev/null", flags) : open("/dev/null", flags);
	int at = plain ? PLAIN(int, openat, (int, const char *, int, ...))(AT_FDCWD, "/dev/null", flags)
	               : openat(AT_FDCWD, "/dev/null", flags);
	/* The result counts successful opens, from 0 to 2. Both descriptors are closed before
	   returning, so repeated runs do not use up descriptors. */
	long r = summary("", 0, (fd >= 0) + (at >= 0));
	close(fd);
	close(at);
	return r;
}

/* A member of a record: from level 2 on only the member counts, not the record around it. */
static long c_member(int plain, size_t n)
{
	/* With n = 9 the ninth byte lands in rest[0]. That is still inside r, so only a check on the
	   member's size sees it. */
	struct { char name[8]; char rest[8]; } r = {"", "tail"};
	char *e = plain ? PLAIN(char *, strcpy, (char *, const char *))(r.name, TEXT_OF(n)) : strcpy(r.name, TEXT_OF(n));
	return summary(&r, sizeof r, e - r.name);
}

/* Each row gives a name, a case function and two sizes. In most rows the first size fits the
   case's buffer and the second is one more. The realpath, FD_CLR and FD_ISSET rows use their sizes
   as selectors or descriptors instead. */
static const struct checked_case cases[] = {
	{"memcpy", c_memcpy, 8, 9},
	{"memmove", c_memmove, 8, 9},
	{"memset", c_memset, 8, 9},
	{"mempcpy", c_mempcpy, 8, 9},
	{"strcpy", c_strcpy, 8, 9},
	{"stpcpy", c_stpcpy, 8, 9},
	{"strncpy", c_strncpy, 8, 9},
	{"stpncpy", c_stpncpy, 8, 9},
	{"strcat", c_strcat, 8, 9},
	{"strncat", c_strncat, 8, 9},
	{"strlcpy", c_strlcpy, 8, 9},
	{"strlcat", c_strlcat, 8, 9},
	{"sprintf", c_sprintf, 8, 9},
	{"snprintf", c_snprintf, 8, 9},
	{"vsprintf", c_vsprintf, 8, 9},
	{"vsnprintf", c_vsnprintf, 8, 9},
	{"fgets", c_fgets, 8, 9},
	{"fread", c_fread, 8, 9},
	{"fgets_unlocked", c_fgets_unlocked, 8, 9},
	{"fread_unlocked", c_fread_unlocked, 8, 9},
	{"read", c_read, 8, 9},
	{"pread", c_pread, 8, 9},
	{"readlink", c_readlink, 8, 9},
	{"readlinkat", c_readlinkat, 8, 9},
	{"getcwd", c_getcwd, 8, 9},
	{"getgroups", c_getgroups, 2, 3},
	{"ttyname_r", c_ttyname_r, 8, 9},
	{"gethostname", c_gethostname, 64, 65},
	{"getdomainname", c_getdomainname, 64, 65},
	{"realpath", c_realpath, 0, 1},
	{"confstr", c_confstr, 8, 9},
	{"getlogin_r", c_getlogin_r, 8, 9},
	{"ptsname_r", c_ptsname_r, 32, 33},
	{"recv", c_recv, 8, 9},
	{"recvfrom", c_recvfrom, 8, 9},
	{"poll", c_poll, 2, 3},
	{"ppoll", c_ppoll, 2, 3},
	{"FD_SET", c_fd_set, FD_SETSIZE - 1, FD_SETSIZE},
	{"FD_CLR", c_fd_clr, 0, FD_SETSIZE},
	{"FD_ISSET", c_fd_isset, 5, (size_t)-1},
	{"strcpy into a member", c_member, 8, 9},
};

int main(int argc, char **argv)
{
	(void)argc;
	/* The name is taken after the last slash of argv[0], or argv[0] itself when it has no slash. */
	const char *program = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];
	zero_fd = open("/dev/zero", O_RDONLY);
	zero_stream = fopen("/dev/zero", "r");
	CHECK(zero_fd >= 0 && zero_stream);
	/* ptsname_r needs a pseudo-terminal master, which this opens. */
	pty_fd = posix_openpt(O_RDWR | O_NOCTTY);
	/* A datagram pair keeps each written block a separate message, so c_recv and c_recvfrom read
	   one message each. */
	CHECK_INT(socketpair(AF_UNIX, SOCK_DGRAM, 0, sockets), 0);
	/* This must run after zero_fd is opened, because the link names that descriptor. */
	snprintf(link_path, sizeof link_path, "/proc/self/fd/%d", zero_fd);
	run_cases(program, cases, sizeof cases / sizeof cases[0]);

	/* open and openat reached without a mode must not create a file */
	CHECK(c_open(0, 0) == c_open(1, 0));
	/* With n = 1, c_open asks for O_CREAT without a mode, so the checked open has to end the
	   process with this report. */
	dies_with(program, c_open, 1, "*** invalid open call: O_CREAT or O_TMPFILE without mode ***: terminated");
	return check_done();
}
