/* stdlib.h: process exit, memory allocation and integer parsing. */
#ifndef _STDLIB_H
#define _STDLIB_H

#include <bits/null.h>
#include <bits/size_t.h>
#include <bits/wchar_t.h>
/* Programs written for other systems find alloca here, outside the strict standard modes. */
#ifndef __STRICT_ANSI__
#include <alloca.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1

/* The one built-in locale has a byte per character. */
#define MB_CUR_MAX ((size_t)1)

typedef struct { int quot, rem; } div_t;
typedef struct { long quot, rem; } ldiv_t;
typedef struct { long long quot, rem; } lldiv_t;

/* Process exit: at-exit handlers run newest first, then every stream is flushed. */
__attribute__((__noreturn__)) void exit(int status);
__attribute__((__noreturn__)) void _Exit(int status);
__attribute__((__noreturn__)) void abort(void);
int atexit(void (*function)(void));
/* Registers a handler that is called with the exit status and argument. */
int on_exit(void (*function)(int status, void *argument), void *argument);

/* Allocation: 16-byte aligned blocks from 64 KiB anonymous mappings. */
void *malloc(size_t n);
void free(void *p);
void *realloc(void *p, size_t n);
void *calloc(size_t count, size_t size);
/* malloc() whose n bytes are cleared to zero. */
void *malloc_zeroed(size_t n);

/* Pseudo-terminals: ptsname's result is one buffer that the next call overwrites. */
int posix_openpt(int flags);
int grantpt(int fd);
int unlockpt(int fd);
char *ptsname(int fd);
/* The slave's name into buffer: 0, or the error number (also in errno): ERANGE when it does
   not fit, ENOTTY when fd is no master. */
int ptsname_r(int fd, char *buffer, size_t size);
/* The kernel's name for an existing file: in resolved (4096 bytes) or, when that is null,
   in a new block the caller frees. Needs /proc mounted. */
char *realpath(const char *path, char *resolved);

/* Integer parsing: 64-bit arithmetic that wraps instead of reporting overflow; errno is never set. */
int atoi(const char *s);
long atol(const char *s);
long long atoll(const char *s);
long strtol(const char *s, char **end, int base);
unsigned long strtoul(const char *s, char **end, int base);
long long strtoll(const char *s, char **end, int base);
unsigned long long strtoull(const char *s, char **end, int base);

/* Decimal and hexadecimal floating-point texts, "inf", "infinity", "nan" and "nan(...)" in
   either case, correctly rounded to nearest; ERANGE when the result overflows to infinity or
   is too small to keep its precision (zero or subnormal, and inexact). long double is double
   on this platform. */
double strtod(const char *s, char **end);
float strtof(const char *s, char **end);
long double strtold(const char *s, char **end);
double atof(const char *s);

/* Multibyte characters of the one built-in locale: a byte each, its value the wide
   character. A wide character above 255 has no byte (EILSEQ). */
int mblen(const char *s, size_t n);
int mbtowc(wchar_t *wc, const char *s, size_t n);
int wctomb(char *s, wchar_t wc);
size_t mbstowcs(wchar_t *dst, const char *src, size_t n);
size_t wcstombs(char *dst, const wchar_t *src, size_t n);

/* The environment. Strings put into it are copies the library makes and never frees, so a
   value from getenv stays readable after the variable changes. unsetenv removes every entry
   of the name; putenv's name ends at the first '='; a null value makes setenv fail (EINVAL). */
char *getenv(const char *name);
int setenv(const char *name, const char *value, int replace);
int putenv(char *string);
int unsetenv(const char *name);
int clearenv(void);

/* Arithmetic: quotients truncate towards zero. */
int abs(int v);
long labs(long v);
long long llabs(long long v);
div_t div(int numerator, int denominator);
ldiv_t ldiv(long numerator, long denominator);
lldiv_t lldiv(long long numerator, long long denominator);

/* Pseudo-random numbers: rand and random share one generator, seeded with 1 until srand or
   srandom; rand_r keeps its state in the caller's word. */
#define RAND_MAX 0x7fffffff
int rand(void);
void srand(unsigned seed);
int rand_r(unsigned *state);
long random(void);
void srandom(unsigned seed);

/* Unique files and directories: the last six characters of template must be "XXXXXX" and
   are replaced by random ones; the file is created with O_EXCL and mode 0600. */
int mkstemp(char *template_);
int mkostemp(char *template_, int flags);
char *mkdtemp(char *template_);
/* Only picks a name that did not exist when it looked (prefer mkstemp); on failure the
   template becomes the empty string. */
char *mktemp(char *template_);

/* Sorting and searching arrays of fixed-size elements; qsort is a comb sort (not stable,
   no allocation). The 48-bit random family: X = (0x5DEECE66D * X + 11) mod 2^48. */
void qsort(void *base, size_t count, size_t size, int (*compare)(const void *, const void *));
void *bsearch(const void *key, const void *base, size_t count, size_t size,
              int (*compare)(const void *, const void *));
void srand48(long seed);
unsigned short *seed48(unsigned short seed[3]);
long lrand48(void);
long nrand48(unsigned short state[3]);
long mrand48(void);
long jrand48(unsigned short state[3]);

/* Runs the command with "/bin/sh -c"; returns the wait status, or -1 with errno when no
   child could be made or the wait failed. */
int system(const char *command);

#ifdef __cplusplus
}
#endif

#if defined(_FORTIFY_SOURCE) && defined(__OPTIMIZE__)
#include <bits/stdlib_fortify.h>
#endif

#endif
