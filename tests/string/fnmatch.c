/* fnmatch.c: pattern matching with stars, sets, escapes, path names and leading periods. */
#include <fnmatch.h>
#include "check.h"

/* Single-letter names for the three flags keep each table row on one line; rows combine them with
   '|', as in P | D. */
#define P FNM_PATHNAME
/* With E, a backslash in the pattern is an ordinary character rather than an escape, as the escape
   rows show: "\\*" then matches "\\" and "\\abc" but no longer "*". */
#define E FNM_NOESCAPE
#define D FNM_PERIOD

/* Each row is one call: the pattern, the string, the flags and the expected return, where 0 means
   a match and FNM_NOMATCH means none. Rows are grouped by feature, and a pattern usually appears
   with both a matching and a failing string, so a matcher that turns too loose or too strict trips
   one of the pair. A new case needs only a new row, since the loop takes the count from the array
   size. */
static const struct { const char *pattern, *string; int flags, result; } cases[] = {
	{ "", "", 0, 0 },
	{ "", "a", 0, FNM_NOMATCH },
	{ "abc", "abc", 0, 0 },
	{ "abc", "abd", 0, FNM_NOMATCH },
	{ "abc", "ab", 0, FNM_NOMATCH },
	{ "ab", "abc", 0, FNM_NOMATCH },
	{ "a?c", "abc", 0, 0 },
	{ "a?c", "ac", 0, FNM_NOMATCH },
	{ "*", "", 0, 0 },
	{ "*", "anything", 0, 0 },
	{ "a*", "a", 0, 0 },
	{ "a*", "b", 0, FNM_NOMATCH },
	{ "***", "", 0, 0 },
	{ "*c", "abc", 0, 0 },
	{ "*c", "abcd", 0, FNM_NOMATCH },
	{ "a*b*c", "axxbyybzc", 0, 0 },
	{ "a*b*c", "axxbyyb", 0, FNM_NOMATCH },
	{ "*a*a*a*", "banana", 0, 0 },
	{ "*a*a*a*a*", "banana", 0, FNM_NOMATCH },
	{ "*?", "", 0, FNM_NOMATCH },
	{ "\xe9*", "\xe9t\xe9", 0, 0 },

	/* Sets: ranges by unsigned value, negation, ']' closing where an item would start. */
	{ "[a-c]", "b", 0, 0 },
	{ "[a-c]", "d", 0, FNM_NOMATCH },
	{ "[abc]", "c", 0, 0 },
	{ "[!ab]", "a", 0, FNM_NOMATCH },
	{ "[!ab]", "b", 0, FNM_NOMATCH },
	{ "[!ab]", "c", 0, 0 },
	/* A ']' first (after '!' or '^') is a member; a '[' that nothing closes is plain. */
	{ "[]", "]", 0, FNM_NOMATCH },
	{ "[]", "", 0, FNM_NOMATCH },
	{ "[]", "[]", 0, 0 },
	{ "[]a]", "a]", 0, FNM_NOMATCH },
	{ "[]a]", "a", 0, 0 },
	{ "[]x]", "]", 0, 0 },
	{ "[!]x]", "b", 0, 0 },
	{ "[!]x]", "]", 0, FNM_NOMATCH },
	{ "[^]x]", "x", 0, FNM_NOMATCH },
	{ "[^a]", "b", 0, 0 },
	{ "[^a]", "a", 0, FNM_NOMATCH },
	{ "[!]", "x", 0, FNM_NOMATCH },
	{ "[!]", "]", 0, FNM_NOMATCH },
	{ "[!]", "[!]", 0, 0 },
	{ "[!]", "", 0, FNM_NOMATCH },
	{ "[a", "a", 0, FNM_NOMATCH },
	{ "[a", "[a", 0, 0 },
	{ "*[a", "x[a", 0, 0 },
	{ "[a", "", 0, FNM_NOMATCH },
	{ "[\\]]", "]", 0, 0 },
	{ "[\\]]", "\\]", E, 0 },
	{ "[a\\-c]", "b", 0, FNM_NOMATCH },
	{ "[a\\-c]", "-", 0, 0 },
	{ "[!a", "b", 0, FNM_NOMATCH },
	{ "[a-", "a", 0, FNM_NOMATCH },
	{ "[ab", "a", 0, FNM_NOMATCH },
	{ "[a-c]x", "bx", 0, 0 },
	{ "[a-cx-z]", "y", 0, 0 },
	{ "[a-cx-z]", "w", 0, FNM_NOMATCH },
	{ "[-a]", "-", 0, 0 },
	{ "[a-]]", "]", 0, FNM_NOMATCH },
	{ "[a-]]", "-]", 0, 0 },
	{ "[+-]", "+", 0, 0 },
	{ "[+-]", "-", 0, 0 },
	{ "[+-]", ",", 0, FNM_NOMATCH },
	{ "[+-]]x", "]x", 0, FNM_NOMATCH },
	{ "[]-a]", "^", 0, 0 },
	{ "[--0]", "/", 0, 0 },

	/* Classes, collating elements and equivalence classes of the one locale. */
	{ "[[:alpha:]]", "a", 0, 0 },
	{ "[[:alpha:]]", "\xe9", 0, 0 },
	{ "[[:alpha:]]", "1", 0, FNM_NOMATCH },
	{ "[[:digit:][:upper:]]", "Q", 0, 0 },
	{ "[[:digit:][:upper:]]", "7", 0, 0 },
	{ "[[:digit:][:upper:]]", "q", 0, FNM_NOMATCH },
	{ "[![:space:]]", " ", 0, FNM_NOMATCH },
	{ "[![:space:]]", "x", 0, 0 },
	{ "[[:xdigit:]]x", "Fx", 0, 0 },
	{ "[[:xdigit:]]x", "gx", 0, FNM_NOMATCH },
	{ "[[:punct:]]", "!", 0, 0 },
	{ "[[:blank:]]", "\t", 0, 0 },
	{ "[[:blank:]]", "\n", 0, FNM_NOMATCH },
	{ "[[:lower:]]", "A", 0, FNM_NOMATCH },
	{ "[[:alnum:]_]", "_", 0, 0 },
	{ "[[:cntrl:]]", "\x7f", 0, 0 },
	{ "[[:graph:]]", " ", 0, FNM_NOMATCH },
	{ "[[:print:]]", " ", 0, 0 },
	{ "[[:bogus:]]", "b", 0, FNM_NOMATCH },
	{ "[[:bogus:]b]", "b", 0, 0 },
	{ "[[.-.]]", "-", 0, 0 },
	{ "[[=a=]b]", "a", 0, 0 },
	{ "[[=a=]b]", "=", 0, FNM_NOMATCH },
	{ "[[a]", "[", 0, 0 },
	{ "[\x80-\xff]", "\xe9", 0, 0 },
	{ "[\x80-\xff]", "e", 0, FNM_NOMATCH },
	{ "[*]", "*", 0, 0 },
	{ "[*]", "a", 0, FNM_NOMATCH },
	{ "[?]*", "?abc", 0, 0 },
	{ "*[0-9]", "abc7", 0, 0 },

	/* Escapes: a backslash and a star accept only a star unless backslash is plain. */
	{ "\\*", "*", 0, 0 },
	{ "\\*", "a", 0, FNM_NOMATCH },
	{ "\\*", "\\", 0, FNM_NOMATCH },
	{ "\\*", "\\", E, 0 },
	{ "\\*", "\\abc", E, 0 },
	{ "\\*", "*", E, FNM_NOMATCH },
	{ "\\?", "?", 0, 0 },
	{ "\\?", "x", 0, FNM_NOMATCH },
	{ "a\\", "a", 0, FNM_NOMATCH },
	{ "a\\", "a\\", 0, FNM_NOMATCH },
	{ "a\\", "a\\", E, 0 },
	{ "\\\\", "\\", 0, 0 },

	/* Path names: nothing but '/' matches '/'. */
	{ "*", "a/b", P, FNM_NOMATCH },
	{ "*", "a/b", 0, 0 },
	{ "*/*", "a/b", P, 0 },
	{ "*/x", "/x", P, 0 },
	{ "a?b", "a/b", P, FNM_NOMATCH },
	{ "a?b", "a/b", 0, 0 },
	{ "a[/]b", "a/b", P, FNM_NOMATCH },
	{ "a[!x]b", "a/b", P, FNM_NOMATCH },
	{ "a/*", "a/", P, 0 },
	{ "a/*/c", "a/b/c", P, 0 },
	{ "a/*/c", "a/b/x/c", P, FNM_NOMATCH },
	{ "a\\/b", "a/b", P, 0 },
	{ "a\\/b", "a/b", 0, 0 },
	{ "a\\/b", "a\\/b", P | E, 0 },
	{ "a\\/b", "a/b", P | E, FNM_NOMATCH },
	{ "a*", "a/", P, FNM_NOMATCH },

	/* Leading periods. */
	{ "*", ".x", D, FNM_NOMATCH },
	{ "*", ".x", 0, 0 },
	{ "?x", ".x", D, FNM_NOMATCH },
	{ "[.]x", ".x", D, FNM_NOMATCH },
	{ ".*", ".x", D, 0 },
	{ ".*", "..x", D, 0 },
	{ ".?x", "..x", D, 0 },
	{ "\\.x", ".x", D, 0 },
	{ "..*", "..x", D, 0 },
	{ "*.x", ".x", D, FNM_NOMATCH },
	{ "a*", "a.x", D, 0 },
	{ "a/*", "a/.x", D, 0 },
	{ "a/*", "a/.x", P | D, FNM_NOMATCH },
	{ "a/?x", "a/.x", P | D, FNM_NOMATCH },
	{ "a/[.]x", "a/.x", P | D, FNM_NOMATCH },
	{ "a/.*", "a/.x", P | D, 0 },
	{ "a/\\.x", "a/.x", P | D, 0 },
	{ "*/.x/*", "a/.x/b", P | D, 0 },
	{ "*/*/b", "a/.x/b", P | D, FNM_NOMATCH },
	{ "a/b*", "a/b.x", P | D, 0 },
	{ "a*", "a/.x", D, 0 },
	{ "/*", "/.x", P | D, FNM_NOMATCH },
	{ "/.*", "/.x", P | D, 0 },
	{ "/*", "/.x", P, 0 },
	{ "*", ".x", 0x100 | 0x8, 0 },
	/* FNM_CASEFOLD: letters, escaped letters, sets and ranges in either case; a lone
	   collating element stays exact. */
	{ "aBc", "AbC", FNM_CASEFOLD, 0 },
	{ "aBc", "AbC", 0, FNM_NOMATCH },
	{ "\\a*", "A", FNM_CASEFOLD, 0 },
	{ "[a-c]x", "BX", FNM_CASEFOLD, 0 },
	{ "[!B]", "b", FNM_CASEFOLD, FNM_NOMATCH },
	{ "[[.a.]]", "A", FNM_CASEFOLD, FNM_NOMATCH },
	{ "[[.a.]-c]", "B", FNM_CASEFOLD, 0 },
	/* FNM_LEADING_DIR: the pattern may stop before a '/' of the string. */
	{ "a*", "ab/c/d", FNM_LEADING_DIR | P, 0 },
	{ "a/b", "a/b/c", FNM_LEADING_DIR, 0 },
	{ "a/b", "a/bc", FNM_LEADING_DIR, FNM_NOMATCH },
	{ "a?", "a/", FNM_LEADING_DIR | P, FNM_NOMATCH },
	{ "*/c", "a/b/c/d", FNM_LEADING_DIR, 0 },
	{ "*/c", "a/b/c/d", FNM_LEADING_DIR | P, FNM_NOMATCH },
};

/* Runs every row through fnmatch, then checks the value of FNM_NOMATCH itself; the exit status
   comes from check_done. */
int main(void)
{
	for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		/* The flags are passed through unchanged, including a row that gives them as raw numbers
		   rather than names. */
		int got = fnmatch(cases[i].pattern, cases[i].string, cases[i].flags);
		/* __LINE__ here names this call, not the failing row, so on a mismatch the row's pattern,
		   string and flags are printed below to tell which case it was; the details appear only
		   when check_report reports a failure. */
		if (!check_report(got == cases[i].result, __FILE__, __LINE__, "fnmatch")) {
			check_put("    pattern \"");
			check_put(cases[i].pattern);
			check_put("\" string \"");
			check_put(cases[i].string);
			check_put("\" flags ");
			/* Flags print as one combined number rather than by name, so a failing row with P | D
			   shows a single value. */
			check_put_num(cases[i].flags);
			check_put("\n");
		}
	}
	/* The table compares results against the name FNM_NOMATCH, so this line pins the number behind
	   that name as well. */
	CHECK_INT(FNM_NOMATCH, 1);
	return check_done();
}
