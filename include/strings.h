/* strings.h: case-insensitive comparison, clearing memory and finding the lowest set bit. */
#ifndef _STRINGS_H
#define _STRINGS_H

#include <bits/size_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Letters compare as their upper-case partners, those of the upper half included (0xDF and
   0xFF have none and stay as they are); the result is the difference of the first differing
   pair of folded bytes. */
int strcasecmp(const char *a, const char *b);
int strncasecmp(const char *a, const char *b, size_t n);
void bzero(void *p, size_t n);
/* Position of the lowest set bit, counted from 1; 0 when no bit is set. */
int ffs(int i);

#ifdef __cplusplus
}
#endif

#endif
