/* string.h: byte-string and memory functions, and the error and signal texts. */
#ifndef _STRING_H
#define _STRING_H

#include <bits/null.h>
#include <bits/size_t.h>
#include <bits/locale_t.h>

#ifdef __cplusplus
extern "C" {
#endif

void *memcpy(void *dst, const void *src, size_t n);
void *memmove(void *dst, const void *src, size_t n);
void *memset(void *p, int c, size_t n);
int memcmp(const void *a, const void *b, size_t n);
void *memchr(const void *s, int c, size_t n);
void *memrchr(const void *s, int c, size_t n);
void *memccpy(void *dst, const void *src, int c, size_t n);
void *memmem(const void *haystack, size_t hlen, const void *needle, size_t nlen);
/* Exchanges the n bytes of two areas that do not overlap. */
void memxchg(void *a, void *b, size_t n);
/* memcpy that returns the end of the copy, dst + n. */
void *mempcpy(void *dst, const void *src, size_t n);

size_t strlen(const char *s);
size_t strnlen(const char *s, size_t max);
char *strcpy(char *dst, const char *src);
/* Both return the end of what they wrote: the terminator, or dst + n when stpncpy filled n bytes. */
char *stpcpy(char *dst, const char *src);
char *stpncpy(char *dst, const char *src, size_t n);
char *strncpy(char *dst, const char *src, size_t n);
char *strcat(char *dst, const char *src);
char *strncat(char *dst, const char *src, size_t n);
size_t strlcpy(char *dst, const char *src, size_t size);
size_t strlcat(char *dst, const char *src, size_t size);
int strcmp(const char *a, const char *b);
int strncmp(const char *a, const char *b, size_t n);
int strcasecmp(const char *a, const char *b);
int strncasecmp(const char *a, const char *b, size_t n);
char *strchr(const char *s, int c);
/* strchr that returns the terminator rather than null when c is not there. */
char *strchrnul(const char *s, int c);
char *strrchr(const char *s, int c);
char *strstr(const char *haystack, const char *needle);
char *strpbrk(const char *s, const char *accept);
size_t strspn(const char *s, const char *accept);
size_t strcspn(const char *s, const char *reject);
char *strsep(char **sp, const char *delim);
char *strtok(char *s, const char *delim);
char *strtok_r(char *s, const char *delim, char **save);
/* strstr with letters matched as strcasecmp compares them. */
char *strcasestr(const char *haystack, const char *needle);
/* Compares runs of digits by their numeric value ("a9" < "a10"); a run with leading zeros
   reads as a fraction and sorts before one without ("09" < "0" < "1"). */
int strverscmp(const char *a, const char *b);
/* The built-in locale collates by byte value: strcoll is strcmp, and strxfrm copies the text
   when n leaves room for it and its terminator, answering its length in any case. */
int strcoll(const char *a, const char *b);
size_t strxfrm(char *dst, const char *src, size_t n);
int strcoll_l(const char *a, const char *b, locale_t locale);
size_t strxfrm_l(char *dst, const char *src, size_t n, locale_t locale);

char *strdup(const char *s);
char *strndup(const char *s, size_t n);

/* Texts for error and signal numbers; an unknown number gets a text built in a static buffer. */
char *strerror(int errnum);
/* Copies the text into buf, cut to size bytes with the terminator: 0, ERANGE when cut, or
   EINVAL for a number without a text. */
int strerror_r(int errnum, char *buf, size_t size);
char *strsignal(int sig);

#ifdef __cplusplus
}
#endif

#if defined(_FORTIFY_SOURCE) && defined(__OPTIMIZE__)
#include <bits/string_fortify.h>
#endif

#endif
