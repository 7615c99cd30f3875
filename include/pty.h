/* pty.h: opening a pseudo-terminal pair in one call, and starting a child on it. */
#ifndef _PTY_H
#define _PTY_H

#include <termios.h>
#include <sys/ioctl.h>
#include <bits/pid_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Opens a master and its slave; name (when not null) receives the slave's path and must hold
   at least 32 bytes; the attributes and window size are applied to the slave when given. */
int openpty(int *master, int *slave, char *name, const struct termios *attributes,
            const struct winsize *size);
/* openpty, then fork: the child gets the slave as its controlling terminal and standard
   descriptors (login_tty) and sees 0; the parent gets the child's id and the master. */
pid_t forkpty(int *master, char *name, const struct termios *attributes, const struct winsize *size);
/* Makes fd the controlling terminal of a new session and descriptors 0, 1 and 2. */
int login_tty(int fd);

#ifdef __cplusplus
}
#endif

#endif
