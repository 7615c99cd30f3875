/* ctype.h: character classes and case conversion in the one built-in locale: ASCII, with the
   letters and signs of ISO 8859-1 in the upper half. Arguments are EOF or an unsigned char
   value; a true test answers nonzero, not necessarily 1. */
#ifndef _CTYPE_H
#define _CTYPE_H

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

#ifdef __cplusplus
}
#endif

#endif
