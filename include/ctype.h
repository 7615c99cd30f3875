/* ctype.h: character classes and case conversion in the one built-in locale: ASCII, with the
   letters and signs of ISO 8859-1 in the upper half. Arguments are EOF or an unsigned char
   value; a true test answers nonzero, not necessarily 1. */
#ifndef _CTYPE_H
#define _CTYPE_H

#include <bits/locale_t.h>

#ifdef __cplusplus
extern "C" {
#endif

int isalnum(int c);
int isalpha(int c);
int isblank(int c);
int iscntrl(int c);
int isdigit(int c);
int isgraph(int c);
int islower(int c);
int isprint(int c);
int ispunct(int c);
int isspace(int c);
int isupper(int c);
int isxdigit(int c);
/* isascii, isblank and isdigit look at the value alone and accept any int. */
int isascii(int c);

int tolower(int c);
int toupper(int c);

/* The same in a given locale, which is always the built-in one. */
int isalnum_l(int c, locale_t locale);
int isalpha_l(int c, locale_t locale);
int isblank_l(int c, locale_t locale);
int iscntrl_l(int c, locale_t locale);
int isdigit_l(int c, locale_t locale);
int isgraph_l(int c, locale_t locale);
int islower_l(int c, locale_t locale);
int isprint_l(int c, locale_t locale);
int ispunct_l(int c, locale_t locale);
int isspace_l(int c, locale_t locale);
int isupper_l(int c, locale_t locale);
int isxdigit_l(int c, locale_t locale);
int tolower_l(int c, locale_t locale);
int toupper_l(int c, locale_t locale);

#ifdef __cplusplus
}
#endif

#endif
