/* regex.h: regular expressions, basic and extended syntax, with sub-matches. */
#ifndef _REGEX_H
#define _REGEX_H

#include <bits/size_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Offsets are ints: texts are shorter than 2 GiB in a 32-bit process. */
typedef int regoff_t;

typedef struct {
	size_t re_nsub;   /* number of parenthesised subexpressions */
	void *re_program; /* the compiled form, owned by the library */
	int re_cflags;
} regex_t;

typedef struct {
	regoff_t rm_so; /* offset of the first byte, -1 when unused */
	regoff_t rm_eo; /* offset just past the last byte */
} regmatch_t;

/* Flags of regcomp. */
#define REG_EXTENDED 1
#define REG_ICASE    2
#define REG_NEWLINE  4
#define REG_NOSUB    8

/* Flags of regexec. REG_STARTEND takes the subject as pmatch[0].rm_so to pmatch[0].rm_eo. */
#define REG_NOTBOL   1
#define REG_NOTEOL   2
#define REG_STARTEND 4

/* Results. */
#define REG_NOMATCH   1
#define REG_BADPAT    2
#define REG_ECOLLATE  3
#define REG_ECTYPE    4
#define REG_EESCAPE   5
#define REG_ESUBREG   6
#define REG_EBRACK    7
#define REG_EPAREN    8
#define REG_EBRACE    9
#define REG_BADBR    10
#define REG_ERANGE   11
#define REG_ESPACE   12
#define REG_BADRPT   13
#define REG_ENOSYS   14

#ifndef RE_DUP_MAX
#define RE_DUP_MAX 255
#endif

int regcomp(regex_t *preg, const char *pattern, int cflags);
int regexec(const regex_t *preg, const char *string, size_t nmatch, regmatch_t *pmatch,
            int eflags);
size_t regerror(int errcode, const regex_t *preg, char *errbuf, size_t errbuf_size);
void regfree(regex_t *preg);

#ifdef __cplusplus
}
#endif

#endif
