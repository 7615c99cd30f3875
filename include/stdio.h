/* stdio.h: buffered streams, formatted output and the error texts. */
#ifndef _STDIO_H
#define _STDIO_H

#include <bits/null.h>
#include <bits/size_t.h>
#include <bits/ssize_t.h>
#include <bits/off_t.h>
#include <bits/va_list.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The stream record is private to the library; clients hold pointers only. Its tag is a
   reserved name so that it cannot meet a client's own struct. */
typedef struct __stream FILE;

#define EOF      (-1)
#define BUFSIZ   16384
#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2

/* Buffering modes for setvbuf. */
#define _IOFBF 0
#define _IOLBF 1
#define _IONBF 2

extern FILE *stdin;
extern FILE *stdout;
extern FILE *stderr;
#define stdin  stdin
#define stdout stdout
#define stderr stderr

FILE *fopen(const char *path, const char *mode);
FILE *fdopen(int fd, const char *mode);
int fclose(FILE *stream);
int fflush(FILE *stream);
int fseeko(FILE *stream, off_t offset, int whence);
off_t ftello(FILE *stream);
void rewind(FILE *stream);
/* fseeko and ftello with a long offset; ftell fails with EOVERFLOW past LONG_MAX. */
int fseek(FILE *stream, long offset, int whence);
long ftell(FILE *stream);
/* These change the buffering mode only: the stream keeps its own buffer, and pending output is
   written first. */
int setvbuf(FILE *stream, char *buffer, int mode, size_t size);
void setbuf(FILE *stream, char *buffer);
void setlinebuf(FILE *stream);
/* Points the stream at another file (with a null path, changes only the mode of its
   descriptor); the descriptor number stays. On failure the stream is closed. */
FILE *freopen(const char *path, const char *mode, FILE *stream);
/* A stream on a pipe to ("w") or from ("r") the command run by /bin/sh -c; an "e" after the
   letter makes it close-on-exec. pclose waits for the command and returns its status. */
FILE *popen(const char *command, const char *mode);
int pclose(FILE *stream);
/* Streams over memory. fmemopen reads and writes the size bytes at buffer (its own, freed
   with the stream, when buffer is null); writes past them fail. open_memstream writes into a
   buffer that grows; after fflush or fclose *data points at it, terminated, and *size holds
   its length. The caller frees it. */
FILE *fmemopen(void *buffer, size_t size, const char *mode);
FILE *open_memstream(char **data, size_t *size);
/* An unnamed file in /tmp, opened for update; it is gone when it is closed. */
FILE *tmpfile(void);
int fileno(FILE *stream);
int feof(FILE *stream);
int ferror(FILE *stream);
void clearerr(FILE *stream);

/* Byte-count read and write on which every other stream function is built:
   they return how many bytes were stored or accepted. */
size_t stream_read(void *destination, size_t count, FILE *stream);
size_t stream_write(const void *source, size_t count, FILE *stream);

size_t fread(void *destination, size_t size, size_t nmemb, FILE *stream);
size_t fwrite(const void *source, size_t size, size_t nmemb, FILE *stream);
int fgetc(FILE *stream);
int getc(FILE *stream);
int getchar(void);
int ungetc(int c, FILE *stream);
char *fgets(char *destination, int size, FILE *stream);
int fputc(int c, FILE *stream);
int putc(int c, FILE *stream);
int putchar(int c);
int fputs(const char *text, FILE *stream);
int puts(const char *text);
/* Read up to and including the delimiter into *line, which grows with realloc; the length read,
   or -1 at the end of input or on failure. */
ssize_t getdelim(char **line, size_t *size, int delimiter, FILE *stream);
ssize_t getline(char **line, size_t *size, FILE *stream);

/* Without threads there is nothing to lock: these are the same functions under the names
   programs written for threaded libraries use. */
int getc_unlocked(FILE *stream);
int getchar_unlocked(void);
int fgetc_unlocked(FILE *stream);
int putc_unlocked(int c, FILE *stream);
int putchar_unlocked(int c);
int fputc_unlocked(int c, FILE *stream);
char *fgets_unlocked(char *destination, int size, FILE *stream);
int fputs_unlocked(const char *text, FILE *stream);
size_t fread_unlocked(void *destination, size_t size, size_t nmemb, FILE *stream);
size_t fwrite_unlocked(const void *source, size_t size, size_t nmemb, FILE *stream);
int fflush_unlocked(FILE *stream);
int feof_unlocked(FILE *stream);
int ferror_unlocked(FILE *stream);
void clearerr_unlocked(FILE *stream);
int fileno_unlocked(FILE *stream);

int printf(const char *format, ...) __attribute__((__format__(__printf__, 1, 2)));
int fprintf(FILE *stream, const char *format, ...) __attribute__((__format__(__printf__, 2, 3)));
int vprintf(const char *format, va_list ap) __attribute__((__format__(__printf__, 1, 0)));
int vfprintf(FILE *stream, const char *format, va_list ap) __attribute__((__format__(__printf__, 2, 0)));
int sprintf(char *buf, const char *format, ...) __attribute__((__format__(__printf__, 2, 3)));
int snprintf(char *buf, size_t n, const char *format, ...) __attribute__((__format__(__printf__, 3, 4)));
int vsprintf(char *buf, const char *format, va_list ap) __attribute__((__format__(__printf__, 2, 0)));
int vsnprintf(char *buf, size_t n, const char *format, va_list ap) __attribute__((__format__(__printf__, 3, 0)));
int asprintf(char **out, const char *format, ...) __attribute__((__format__(__printf__, 2, 3)));
int vasprintf(char **out, const char *format, va_list ap) __attribute__((__format__(__printf__, 2, 0)));
/* Formatted output straight to a descriptor, without a stream. */
int dprintf(int fd, const char *format, ...) __attribute__((__format__(__printf__, 2, 3)));
int vdprintf(int fd, const char *format, va_list ap) __attribute__((__format__(__printf__, 2, 0)));

/* Formatted input from a string: the count of assigned conversions, or -1 when the input
   ended before any value was assigned. No floating-point conversions. */
int sscanf(const char *input, const char *format, ...) __attribute__((__format__(__scanf__, 2, 3)));
int vsscanf(const char *input, const char *format, va_list ap) __attribute__((__format__(__scanf__, 2, 0)));
/* The same from a stream: bytes a conversion does not take stay in the stream. */
int fscanf(FILE *stream, const char *format, ...) __attribute__((__format__(__scanf__, 2, 3)));
int vfscanf(FILE *stream, const char *format, va_list ap) __attribute__((__format__(__scanf__, 2, 0)));
int scanf(const char *format, ...) __attribute__((__format__(__scanf__, 1, 2)));
int vscanf(const char *format, va_list ap) __attribute__((__format__(__scanf__, 1, 0)));

void perror(const char *text);

#define RENAME_NOREPLACE 1
#define RENAME_EXCHANGE  2
#define RENAME_WHITEOUT  4

/* Removes a file, or an empty directory. */
int remove(const char *path);
int rename(const char *from, const char *to);
int renameat(int from_dirfd, const char *from, int to_dirfd, const char *to);
int renameat2(int from_dirfd, const char *from, int to_dirfd, const char *to, unsigned int flags);

/* Messages for the error numbers 0 to sys_nerr - 1; some entries are null. */
extern const char *const sys_errlist[];
extern const int sys_nerr;

#ifdef __cplusplus
}
#endif

#if defined(_FORTIFY_SOURCE) && defined(__OPTIMIZE__)
#include <bits/stdio_fortify.h>
#endif

#endif
