/* dirent.h: directory reading. */
#ifndef _DIRENT_H
#define _DIRENT_H

#include <bits/size_t.h>
#include <bits/ssize_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* File types in d_type, as the kernel gives them; DT_UNKNOWN where the file system does not. */
#define DT_UNKNOWN 0
#define DT_FIFO    1
#define DT_CHR     2
#define DT_DIR     4
#define DT_BLK     6
#define DT_REG     8
#define DT_LNK     10
#define DT_SOCK    12
#define DT_WHT     14
#define IFTODT(mode) (((mode) & 0170000) >> 12)
#define DTTOIF(type) ((type) << 12)

/* The kernel's 64-bit directory record, handed out as getdents64 stored it: d_name starts 19
   bytes in, and a record is only d_reclen bytes long (at most the 280 of the full type). */
struct dirent {
	unsigned long long d_ino;
	long long d_off;
	unsigned short d_reclen;
	unsigned char d_type;
	char d_name[256];
};
#define _DIRENT_HAVE_D_OFF
#define _DIRENT_HAVE_D_RECLEN
#define _DIRENT_HAVE_D_TYPE

/* The directory stream record is private to the library. */
typedef struct __dirstream DIR;

/* Reads the kernel's 64-bit directory records into buffer: the bytes stored, 0 at the end. */
ssize_t getdents64(int fd, void *buffer, size_t size);

/* The stream owns its descriptor: closedir closes it. opendir's descriptor is close-on-exec;
   fdopendir takes the descriptor as it is. */
DIR *opendir(const char *name);
DIR *fdopendir(int fd);
int closedir(DIR *dir);
/* The next entry, valid until the next readdir or closedir of the stream; null at the end
   (errno unchanged) or on an error (errno set). */
struct dirent *readdir(DIR *dir);
void rewinddir(DIR *dir);
int dirfd(DIR *dir);

/* Gathers the entries that filter (when given) keeps into a new array sorted with compar; the
   array and each entry are the caller's to free. -1 when memory runs out or reading fails,
   with nothing left allocated. */
int scandir(const char *dir, struct dirent ***namelist, int (*filter)(const struct dirent *),
            int (*compar)(const struct dirent **, const struct dirent **));
/* Orders entries by the bytes of their names. */
int alphasort(const struct dirent **a, const struct dirent **b);

#ifdef __cplusplus
}
#endif

#endif
