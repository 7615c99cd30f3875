// ctype_l.cpp: the byte class tests and case conversions in a given locale, which can only be
// the built-in one.
#include <ctype.h>

extern "C" {

int isalnum_l(int c, locale_t) { return isalnum(c); }
int isalpha_l(int c, locale_t) { return isalpha(c); }
int isblank_l(int c, locale_t) { return isblank(c); }
int iscntrl_l(int c, locale_t) { return iscntrl(c); }
int isdigit_l(int c, locale_t) { return isdigit(c); }
int isgraph_l(int c, locale_t) { return isgraph(c); }
int islower_l(int c, locale_t) { return islower(c); }
int isprint_l(int c, locale_t) { return isprint(c); }
int ispunct_l(int c, locale_t) { return ispunct(c); }
int isspace_l(int c, locale_t) { return isspace(c); }
int isupper_l(int c, locale_t) { return isupper(c); }
int isxdigit_l(int c, locale_t) { return isxdigit(c); }
int tolower_l(int c, locale_t) { return tolower(c); }
int toupper_l(int c, locale_t) { return toupper(c); }

}
