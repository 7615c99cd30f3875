/* mntent.h: reading a mount table (a file-system table or the kernel's list of mounts). */
#ifndef _MNTENT_H
#define _MNTENT_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MOUNTED       "/etc/mtab"
#define _PATH_MOUNTED MOUNTED
#define _PATH_MNTTAB  "/etc/fstab"
#define MNTTAB        _PATH_MNTTAB

#define MNTTYPE_IGNORE "ignore"
#define MNTTYPE_NFS    "nfs"
#define MNTTYPE_SWAP   "swap"
#define MNTOPT_DEFAULTS "defaults"
#define MNTOPT_RO       "ro"
#define MNTOPT_RW       "rw"
#define MNTOPT_SUID     "suid"
#define MNTOPT_NOSUID   "nosuid"
#define MNTOPT_NOAUTO   "noauto"

/* One line of the table. The strings point into the line buffer; no escapes are decoded. */
struct mntent {
	char *mnt_fsname;
	char *mnt_dir;
	char *mnt_type;
	char *mnt_opts;
	int mnt_freq;
	int mnt_passno;
};

FILE *setmntent(const char *filename, const char *type);
/* The next entry; valid until the next call. Null at the end or at a line of fewer than
   three fields. */
struct mntent *getmntent(FILE *stream);
struct mntent *getmntent_r(FILE *stream, struct mntent *entry, char *buffer, int size);
/* Closes the stream when there is one; always 1. */
int endmntent(FILE *stream);
/* Appends entry to stream as one line, spaces, tabs, newlines and backslashes in its fields
   written as \040, \011, \012 and \134; 0, or 1 when the stream failed. */
int addmntent(FILE *stream, const struct mntent *entry);
/* The start of the option named option in entry->mnt_opts (a whole option, with or without
   "=value" after it), or null when the entry does not have it. */
char *hasmntopt(const struct mntent *entry, const char *option);

#ifdef __cplusplus
}
#endif

#endif
