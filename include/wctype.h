/* wctype.h: classes and case of wide characters in the one built-in locale. A wide character
   from 0 to 255 has the classes of its byte (see ctype.h); every other value, WEOF included,
   is in no class and has no other case. */
#ifndef _WCTYPE_H
#define _WCTYPE_H

#include <bits/wint_t.h>
#include <bits/locale_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Handles of named classes and mappings; 0 stands for a name that is not known. */
typedef unsigned long wctype_t;
typedef unsigned long wctrans_t;

int iswalnum(wint_t wc);
int iswalpha(wint_t wc);
int iswblank(wint_t wc);
int iswcntrl(wint_t wc);
int iswdigit(wint_t wc);
int iswgraph(wint_t wc);
int iswlower(wint_t wc);
int iswprint(wint_t wc);
int iswpunct(wint_t wc);
int iswspace(wint_t wc);
int iswupper(wint_t wc);
int iswxdigit(wint_t wc);
wint_t towlower(wint_t wc);
wint_t towupper(wint_t wc);

/* The twelve class names of ctype.h ("alpha", "digit", ...) and the mappings "tolower" and
   "toupper". */
wctype_t wctype(const char *name);
int iswctype(wint_t wc, wctype_t class_);
wctrans_t wctrans(const char *name);
wint_t towctrans(wint_t wc, wctrans_t mapping);

int iswalnum_l(wint_t wc, locale_t locale);
int iswalpha_l(wint_t wc, locale_t locale);
int iswblank_l(wint_t wc, locale_t locale);
int iswcntrl_l(wint_t wc, locale_t locale);
int iswdigit_l(wint_t wc, locale_t locale);
int iswgraph_l(wint_t wc, locale_t locale);
int iswlower_l(wint_t wc, locale_t locale);
int iswprint_l(wint_t wc, locale_t locale);
int iswpunct_l(wint_t wc, locale_t locale);
int iswspace_l(wint_t wc, locale_t locale);
int iswupper_l(wint_t wc, locale_t locale);
int iswxdigit_l(wint_t wc, locale_t locale);
wint_t towlower_l(wint_t wc, locale_t locale);
wint_t towupper_l(wint_t wc, locale_t locale);
wctype_t wctype_l(const char *name, locale_t locale);
int iswctype_l(wint_t wc, wctype_t class_, locale_t locale);
wctrans_t wctrans_l(const char *name, locale_t locale);
wint_t towctrans_l(wint_t wc, wctrans_t mapping, locale_t locale);

#ifdef __cplusplus
}
#endif

#endif
