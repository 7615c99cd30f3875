/* locale.h: the one built-in locale, "C" (also called "POSIX"): ASCII, with the letters and
   signs of ISO 8859-1 in the upper half, one byte per character. setlocale and newlocale accept
   "C", "POSIX" and "" (the environment's choice, which is always "C" here) and refuse any
   other name; every locale_t handle stands for that same locale. */
#ifndef _LOCALE_H
#define _LOCALE_H

#include <bits/null.h>
#include <bits/locale_t.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LC_CTYPE    0
#define LC_NUMERIC  1
#define LC_TIME     2
#define LC_COLLATE  3
#define LC_MONETARY 4
#define LC_MESSAGES 5
#define LC_ALL      6

#define LC_CTYPE_MASK    (1 << LC_CTYPE)
#define LC_NUMERIC_MASK  (1 << LC_NUMERIC)
#define LC_TIME_MASK     (1 << LC_TIME)
#define LC_COLLATE_MASK  (1 << LC_COLLATE)
#define LC_MONETARY_MASK (1 << LC_MONETARY)
#define LC_MESSAGES_MASK (1 << LC_MESSAGES)
#define LC_ALL_MASK      0x3f

/* For uselocale: go back to the process-wide locale. */
#define LC_GLOBAL_LOCALE ((locale_t)-1)

struct lconv {
	char *decimal_point;
	char *thousands_sep;
	char *grouping;
	char *int_curr_symbol;
	char *currency_symbol;
	char *mon_decimal_point;
	char *mon_thousands_sep;
	char *mon_grouping;
	char *positive_sign;
	char *negative_sign;
	char int_frac_digits;
	char frac_digits;
	char p_cs_precedes;
	char p_sep_by_space;
	char n_cs_precedes;
	char n_sep_by_space;
	char p_sign_posn;
	char n_sign_posn;
	char int_p_cs_precedes;
	char int_p_sep_by_space;
	char int_n_cs_precedes;
	char int_n_sep_by_space;
	char int_p_sign_posn;
	char int_n_sign_posn;
};

/* Answers "C" for a name it accepts, or for a null name; null for any other name or for an
   unknown category. */
char *setlocale(int category, const char *locale);
/* The C locale's conventions: "." as decimal point, every other text empty, every number
   CHAR_MAX. The record is read-only. */
struct lconv *localeconv(void);

/* newlocale fails with EINVAL for a mask outside LC_ALL_MASK and with ENOENT for a name
   setlocale would refuse. The handles need no memory: freelocale has nothing to release. */
locale_t newlocale(int mask, const char *locale, locale_t base);
locale_t duplocale(locale_t locale);
void freelocale(locale_t locale);
locale_t uselocale(locale_t locale);

#ifdef __cplusplus
}
#endif

#endif
