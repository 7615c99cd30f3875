/* glob.h: the path names that match a shell pattern. */
#ifndef _GLOB_H
#define _GLOB_H

#include <bits/size_t.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
	size_t gl_pathc; /* names matched */
	char **gl_pathv; /* gl_offs null pointers, the names, then a null pointer */
	size_t gl_offs;  /* null pointers to reserve at the start, with GLOB_DOOFFS */
	int gl_flags;    /* the flags of the last call, with GLOB_MAGCHAR when the pattern had magic */
} glob_t;

#define GLOB_ERR      0x0001 /* stop at the first directory that cannot be read */
#define GLOB_MARK     0x0002 /* append '/' to the names of directories */
#define GLOB_NOSORT   0x0004 /* leave the names in directory order */
#define GLOB_DOOFFS   0x0008 /* reserve gl_offs slots at the start of gl_pathv */
#define GLOB_NOCHECK  0x0010 /* no match gives the pattern itself */
#define GLOB_APPEND   0x0020 /* add to the names of an earlier call */
#define GLOB_NOESCAPE 0x0040 /* backslash is an ordinary character */
#define GLOB_PERIOD   0x0080 /* a leading '.' may be matched by '*', '?' and sets */
#define GLOB_MAGCHAR  0x0100 /* set in gl_flags when the pattern had '*', '?' or '[' */
#define GLOB_BRACE    0x0400 /* expand "{a,b}" first */
#define GLOB_NOMAGIC  0x0800 /* like GLOB_NOCHECK, for patterns without magic only */
#define GLOB_TILDE    0x1000 /* "~" and "~user" at the start name home directories */
#define GLOB_ONLYDIR  0x2000 /* match directories only */
#define GLOB_TILDE_CHECK 0x4000 /* like GLOB_TILDE, and an unknown user is no match */

#define GLOB_NOSPACE 1 /* out of memory */
#define GLOB_ABORTED 2 /* a directory could not be read and the caller asked to stop */
#define GLOB_NOMATCH 3 /* nothing matched */
#define GLOB_NOSYS   4

int glob(const char *pattern, int flags, int (*errfunc)(const char *path, int error),
         glob_t *pglob);
void globfree(glob_t *pglob);

#ifdef __cplusplus
}
#endif

#endif
