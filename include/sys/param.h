/* sys/param.h: system limits under their traditional names and small arithmetic helpers. */
#ifndef _SYS_PARAM_H
#define _SYS_PARAM_H

#include <limits.h>
#include <endian.h>

#define MAXPATHLEN    PATH_MAX
#define MAXNAMLEN     NAME_MAX
#define MAXSYMLINKS   40
#define MAXHOSTNAMELEN HOST_NAME_MAX
#define NGROUPS       NGROUPS_MAX
#define NOFILE        256
#define NBBY          8
#define HZ            100
#define DEV_BSIZE     512

#ifndef MIN
/* Each argument may be evaluated twice, so pass none with side effects. */
#define MIN(a, b) (((a) < (b)) ? (a) : (b))
#endif
#ifndef MAX
#define MAX(a, b) (((a) > (b)) ? (a) : (b))
#endif

/* howmany divides rounding up: howmany(10, 4) is (10 + 3) / 4 = 3, and roundup(10, 4) is 12;
   powerof2(0) also yields true. */
#define howmany(x, y)  (((x) + ((y) - 1)) / (y))
#define roundup(x, y)  (howmany(x, y) * (y))
#define powerof2(x)    ((((x) - 1) & (x)) == 0)

/* Bit i lives in byte i / 8 at position i % 8: i = 10 touches byte 1 with mask 4. */
#define setbit(a, i)   (((unsigned char *)(a))[(i) / NBBY] |= 1 << ((i) % NBBY))
#define clrbit(a, i)   (((unsigned char *)(a))[(i) / NBBY] &= ~(1 << ((i) % NBBY)))
#define isset(a, i)    (((const unsigned char *)(a))[(i) / NBBY] & (1 << ((i) % NBBY)))
#define isclr(a, i)    (!isset(a, i))

#endif
