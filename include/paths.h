/* paths.h: the places of the files and devices small system programs use. */
#ifndef _PATHS_H
#define _PATHS_H

/* _PATH_STDPATH adds the sbin directories to the default search path. */
#define _PATH_DEFPATH  "/bin:/usr/bin"
#define _PATH_STDPATH  "/usr/bin:/bin:/usr/sbin:/sbin"
#define _PATH_BSHELL   "/bin/sh"
#define _PATH_CONSOLE  "/dev/console"
#define _PATH_DEVNULL  "/dev/null"
#define _PATH_KMSG     "/dev/kmsg"
#define _PATH_TTY      "/dev/tty"
/* _PATH_MOUNTED is the table of what is mounted now, _PATH_MNTTAB the table of what to mount. */
#define _PATH_MOUNTED  "/etc/mtab"
#define _PATH_MNTTAB   "/etc/fstab"
#define _PATH_PASSWD   "/etc/passwd"
#define _PATH_GROUP    "/etc/group"
#define _PATH_SHELLS   "/etc/shells"
#define _PATH_NOLOGIN  "/etc/nologin"
/* These directory paths end in a slash, so a file name can be appended directly. */
#define _PATH_TMP      "/tmp/"
#define _PATH_VARRUN   "/var/run/"
#define _PATH_VARTMP   "/var/tmp/"
#define _PATH_DEV      "/dev/"
#define _PATH_UTMP     "/var/run/utmp"
#define _PATH_WTMP     "/var/log/wtmp"

#endif
