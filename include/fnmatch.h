/* fnmatch.h: shell-style matching of file names against patterns. */
#ifndef _FNMATCH_H
#define _FNMATCH_H

#ifdef __cplusplus
extern "C" {
#endif

#define FNM_NOMATCH  1

/* Other flag bits are ignored. */
#define FNM_PATHNAME 1 /* '/' is matched only by '/' in the pattern */
#define FNM_NOESCAPE 2 /* backslash is an ordinary character */
#define FNM_PERIOD   4 /* a leading '.' (first, or after '/' with FNM_PATHNAME) is matched
                              only by '.' in the pattern */
#define FNM_LEADING_DIR 8  /* a match may end before a '/' of the string: "a*" takes "ab/c" */
#define FNM_CASEFOLD    16 /* letters match in either case */
#define FNM_FILE_NAME   FNM_PATHNAME

/* 0 when string matches pattern, else FNM_NOMATCH. */
int fnmatch(const char *pattern, const char *string, int flags);

#ifdef __cplusplus
}
#endif

#endif
