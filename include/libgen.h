/* libgen.h: the last component of a path and the path of its directory, in POSIX's forms.
   Both may write into the path they are given and may return a pointer to a constant text. */
#ifndef _LIBGEN_H
#define _LIBGEN_H

#ifdef __cplusplus
extern "C" {
#endif

/* basename("/usr/lib/") is "lib", basename("/") is "/", a null or empty path gives ".". */
char *basename(char *path);
/* dirname("/usr/lib") is "/usr", dirname("lib") is ".", dirname("/") is "/". */
char *dirname(char *path);

#ifdef __cplusplus
}
#endif

#endif
