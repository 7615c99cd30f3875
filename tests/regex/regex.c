/* regex: regcomp and regexec on a table of fixed cases (syntax, flags, sub-matches, errors),
   regerror, and patterns that take exponential time in a backtracking matcher. */
#include <regex.h>
#include <stdlib.h>
#include <string.h>

#include "check.h"

#define B 0
#define E REG_EXTENDED

struct match_case {
	int cflags;
	const char *pattern;
	const char *text;
	int eflags;
	const char *want; /* "so,eo so,eo ..." for group 0 and up, or "-" for no match */
};

static const struct match_case cases[] = {
	/* Plain text, anchors, the leftmost of the longest. */
	{ B, "abc", "xxabcabc", 0, "2,5" },
	{ B, "", "abc", 0, "0,0" },
	{ E, "a|ab|abc", "xabcd", 0, "1,4" },
	{ E, "x*", "aaa", 0, "0,0" },
	{ B, "^ab", "ab", 0, "0,2" },
	{ B, "^ab", "xab", 0, "-" },
	{ B, "ab$", "abab", 0, "2,4" },
	{ B, "a^b", "a^b", 0, "0,3" },
	{ B, "a$b", "a$b", 0, "0,3" },
	{ E, "a^b", "a^b", 0, "-" },
	{ B, "\\(^a\\)", "a", 0, "0,1 0,1" },
	{ B, "\\(a$\\)", "ba", 0, "1,2 1,2" },
	/* Repetition signs: which syntax gives them meaning, and where they stand for themselves. */
	{ B, "a+", "aa+", 0, "1,3" },
	{ B, "a\\+", "baa", 0, "1,3" },
	{ B, "ab\\?c", "ac", 0, "0,2" },
	{ E, "ab?c", "abc", 0, "0,3" },
	{ B, "*a", "b*a", 0, "1,3" },
	{ B, "^*a", "*a", 0, "0,2" },
	{ B, "\\(*a\\)", "*a", 0, "0,2 0,2" },
	{ E, "a{2}", "aaa", 0, "0,2" },
	{ B, "a{2}", "a{2}", 0, "0,4" },
	{ B, "a\\{2,\\}", "baaaa", 0, "1,5" },
	{ B, "a\\{1,2\\}", "aaa", 0, "0,2" },
	{ E, "a{,2}b", "aaab", 0, "1,4" },
	{ E, "a{0}b", "ab", 0, "1,2" },
	{ E, "a**", "aa", 0, "0,2" },
	{ E, "(a*)+$", "aab", 0, "3,3 3,3" },
	{ E, "a|b", "cb", 0, "1,2" },
	{ B, "a|b", "a|b", 0, "0,3" },
	{ B, "a\\|b", "cb", 0, "1,2" },
	{ E, "x{", "x{", 0, "0,2" },
	{ E, "a)", "a)", 0, "0,2" },
	/* Sub-matches: each part from left to right as long as the whole match allows. */
	{ E, "(a|ab)(c|bcd)(d*)", "abcd", 0, "0,4 0,2 2,3 3,4" },
	{ E, "(a*)(b|abc)", "abc", 0, "0,3 0,0 0,3" },
	{ E, "(a*)(a*)", "aaa", 0, "0,3 0,3 3,3" },
	{ E, "(a|b)*", "abab", 0, "0,4 3,4" },
	{ E, "((a)|b)*", "ab", 0, "0,2 1,2 -1,-1" },
	{ E, "(a*)*", "b", 0, "0,0 0,0" },
	{ E, "(a*)+", "b", 0, "0,0 0,0" },
	{ E, "(a?)((ab)?)(b?)", "ab", 0, "0,2 0,1 1,1 -1,-1 1,2" },
	{ E, "(^|a)*(aab|b)", "aab", 0, "0,3 1,2 2,3" },
	{ E, ".([a-c]{1,3}){1,3}a*", "bbaaabb", 0, "0,7 4,7" },
	{ E, "(wee|week)(knights|night)", "weeknights", 0, "0,10 0,3 3,10" },
	{ E, "b(([[:alpha:]]b*a*){1,3}(b{1,}))", "bbaaacbab", 0, "0,9 1,9 5,8 8,9" },
	{ E, "$(c?[^a])*|a*", "\n", 0, "0,0 -1,-1" },
	{ E, "($|^)(^[^[:space:]]{1,3})+", "Aaaa babA", 0, "0,3 0,0 0,3" },
	{ E, "$|a*", "x", 0, "0,0" },
	{ E, "(a)|(b)", "b", 0, "0,1 -1,-1 0,1" },
	{ E, "()", "x", 0, "0,0 0,0" },
	{ E, "(a)(b)?", "a", 0, "0,1 0,1 -1,-1" },
	{ E, "(.*)c(.*)", "abcde", 0, "0,5 0,2 3,5" },
	{ E, "(a(b)?)+", "aba", 0, "0,3 2,3 -1,-1" },
	{ B, "\\(a\\)\\{3\\}", "aaa", 0, "0,3 2,3" },
	/* An iteration owed may have to be empty where an anchor inside it holds. */
	{ E, "(A*)a{0,2}(^(bA)*[b-]{0,2}){2}", "bb aaaaabc", 0, "0,2 0,0 0,2 -1,-1" },
	/* Back-references. */
	{ B, "\\(a*\\)b\\1", "aabaa", 0, "0,5 0,2" },
	{ B, "\\(a*\\)b\\1$", "aaba", 0, "1,4 1,2" },
	{ B, "\\(.\\)\\1", "abcc", 0, "2,4 2,3" },
	{ E, "(a|b)\\1", "abba", 0, "1,3 1,2" },
	{ B, "\\(a\\)*b\\1", "b", 0, "-" },
	{ REG_ICASE, "\\(a\\)\\1", "aA", 0, "0,2 0,1" },
	{ B, "\\([ab]*\\)c\\1d", "abcabd", 0, "0,6 0,2" },
	/* A loop takes no empty iteration after others, nor after the copies of x\{1,\}. */
	{ B, "\\(.*\\)\\{1,\\}\\1", "aa", 0, "0,2 0,1" },
	{ B, "\\(a*\\)*\\1b", "b", 0, "0,1 0,0" },
	{ B, "\\(A*$\\)\\{1,\\}\\1", "b", 0, "1,1 1,1" },
	{ E, "(.*){1,2}\\1", "aa", 0, "0,2 0,1" },
	/* A group inside a repetition reports the last iteration, or nothing. */
	{ E, "((a)|b)*\\1", "abb", 0, "0,3 1,2 -1,-1" },
	{ E, "((a)|b){2}\\1", "abb", 0, "0,3 1,2 -1,-1" },
	/* Bracket expressions. */
	{ B, "[abc]*", "cabd", 0, "0,3" },
	{ B, "[^abc]", "abcd", 0, "3,4" },
	{ B, "[]a]*", "]a]b", 0, "0,3" },
	{ B, "[^]a]", "]ab", 0, "2,3" },
	{ B, "[a-]*", "a-b", 0, "0,2" },
	{ B, "[a\\]*", "a\\b", 0, "0,2" },
	{ B, "[[:digit:]]\\{2\\}", "a123", 0, "1,3" },
	{ B, "[[:alpha:][:digit:]]*", "ab1_", 0, "0,3" },
	{ B, "[[:space:]]", "a\tb", 0, "1,2" },
	{ B, "[[:upper:]]", "ab\xc9", 0, "2,3" },
	{ B, "[[:alpha:]]", "\xd7\xe9", 0, "1,2" },
	{ B, "[[:blank:]]", "\n \t", 0, "1,2" },
	{ B, "[[:punct:]]", "a.b", 0, "1,2" },
	{ B, "[[:xdigit:]]*", "fF9g", 0, "0,3" },
	{ B, "[[=a=]b]*", "abc", 0, "0,2" },
	{ B, "[[.-.]a]*", "-a-b", 0, "0,3" },
	{ B, "[[.a.]-c]*", "abcd", 0, "0,3" },
	{ B, "[%--]*", "%+-a", 0, "0,3" },
	/* Case. */
	{ REG_ICASE, "abc", "xABC", 0, "1,4" },
	{ REG_ICASE, "[a-c]*", "AbCd", 0, "0,3" },
	{ REG_ICASE, "[^a]", "Ab", 0, "1,2" },
	{ REG_ICASE, "[[:lower:]]", "A", 0, "0,1" },
	{ REG_ICASE, "\xe9", "\xc9", 0, "0,1" },
	/* Lines. */
	{ B, "a.c", "a\nc", 0, "0,3" },
	{ REG_NEWLINE, "a.c", "a\nc", 0, "-" },
	{ REG_NEWLINE, "a[^x]c", "a\nc", 0, "-" },
	{ B, "^b", "a\nb", 0, "-" },
	{ REG_NEWLINE, "^b", "a\nb", 0, "2,3" },
	{ REG_NEWLINE, "a$", "a\nb", 0, "0,1" },
	{ B, "a$", "a\nb", 0, "-" },
	{ REG_NEWLINE | E, "^.*$", "ab\ncd", 0, "0,2" },
	{ B, "^a", "a", REG_NOTBOL, "-" },
	{ REG_NEWLINE, "^a", "a\na", REG_NOTBOL, "2,3" },
	{ B, "a$", "a", REG_NOTEOL, "-" },
	{ B, "^$", "", REG_NOTBOL, "-" },
	/* Words and the text's ends. */
	{ B, "\\w\\+", "  ab_1 ", 0, "2,6" },
	{ B, "\\W", "ab c", 0, "2,3" },
	{ E, "\\s+", "ab \t c", 0, "2,5" },
	{ E, "\\S+", "  ab ", 0, "2,4" },
	{ B, "\\bis\\b", "this is", 0, "5,7" },
	{ B, "\\Bis", "is this", 0, "5,7" },
	{ E, "\\<a", "ba a", 0, "3,4" },
	{ E, "a\\>", "ab a", 0, "3,4" },
	{ REG_NEWLINE, "\\`a", "b\na", 0, "-" },
	{ REG_NEWLINE, "b\\'", "b\nb", 0, "2,3" },
	{ B, "\\.\\*", "a.*", 0, "1,3" },
};

/* Writes "so,eo so,eo ..." (n pairs) into buf. */
static void format_pairs(char *buf, const regmatch_t *m, size_t n)
{
	char *p = buf;
	for (size_t i = 0; i < n; i++) {
		int v[2] = { m[i].rm_so, m[i].rm_eo };
		if (i)
			*p++ = ' ';
		for (int k = 0; k < 2; k++) {
			char digits[12], *d = digits + sizeof digits;
			int x = v[k] < 0 ? -v[k] : v[k];
			*--d = 0;
			do
				*--d = (char)('0' + x % 10);
			while (x /= 10);
			if (v[k] < 0)
				*--d = '-';
			if (k)
				*p++ = ',';
			while (*d)
				*p++ = *d++;
		}
	}
	*p = 0;
}

static size_t pairs_in(const char *want)
{
	size_t n = 1;
	for (; *want; want++)
		n += *want == ' ';
	return n;
}

static void check_cases(void)
{
	for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
		const struct match_case *c = &cases[i];
		regex_t re;
		int rc = regcomp(&re, c->pattern, c->cflags);
		if (!CHECK(rc == 0)) {
			check_put("    pattern: ");
			check_put(c->pattern);
			check_put("\n");
			continue;
		}
		regmatch_t m[10];
		char got[200];
		size_t n = strcmp(c->want, "-") == 0 ? 1 : pairs_in(c->want);
		memset(m, 0x55, sizeof m);
		rc = regexec(&re, c->text, n, m, c->eflags);
		if (rc == REG_NOMATCH)
			strcpy(got, "-");
		else if (rc != 0)
			strcpy(got, "error");
		else
			format_pairs(got, m, n);
		if (!check_str_eq(got, c->want)) {
			check_put("    pattern: ");
			check_put(c->pattern);
			check_put("\n");
		}
		CHECK_STR(got, c->want);
		regfree(&re);
	}
}

static void check_errors(void)
{
	static const struct {
		int cflags;
		const char *pattern;
		int want;
	} errors[] = {
		{ B, "a\\{1", REG_EBRACE },
		{ E, "a{1", REG_EBRACE },
		{ B, "a\\{1,x\\}", REG_BADBR },
		{ B, "a\\{2,1\\}", REG_BADBR },
		{ E, "a{256}", REG_BADBR },
		{ B, "\\{1\\}", REG_BADRPT },
		{ B, "[a", REG_EBRACK },
		{ B, "[[:alpha:]", REG_EBRACK },
		{ B, "\\(a", REG_EPAREN },
		{ B, "a\\)", REG_EPAREN },
		{ E, "(a", REG_EPAREN },
		{ B, "[b-a]", REG_ERANGE },
		{ B, "[[:alpha:]-z]", REG_ERANGE },
		{ B, "[[:foo:]]", REG_ECTYPE },
		{ B, "[[.ab.]]", REG_ECOLLATE },
		{ B, "a\\", REG_EESCAPE },
		{ B, "\\(a\\)\\2", REG_ESUBREG },
		{ B, "\\(a\\1\\)", REG_ESUBREG },
		{ E, "(a)|\\2", REG_ESUBREG },
	};
	for (size_t i = 0; i < sizeof errors / sizeof *errors; i++) {
		regex_t re;
		int rc = regcomp(&re, errors[i].pattern, errors[i].cflags);
		if (rc != errors[i].want) {
			check_put("    pattern: ");
			check_put(errors[i].pattern);
			check_put("\n");
		}
		CHECK_INT(rc, errors[i].want);
		if (rc == 0)
			regfree(&re);
	}
}

/* Groups nested deeper than the parser allows fail cleanly instead of overflowing the stack. */
static void check_limits(void)
{
	enum { DEPTH = 5000 };
	char *deep = malloc(2 * DEPTH + 2);
	if (!CHECK(deep))
		return;
	memset(deep, '(', DEPTH);
	deep[DEPTH] = 'a';
	memset(deep + DEPTH + 1, ')', DEPTH);
	deep[2 * DEPTH + 1] = 0;
	regex_t re;
	CHECK_INT(regcomp(&re, deep, E), REG_ESPACE);
	free(deep);

	/* A program that would outgrow its bound. */
	CHECK_INT(regcomp(&re, "((((a{255}){255}){255}){255})", E), REG_ESPACE);

	CHECK_INT(regcomp(&re, "(a)(b(c))", E), 0);
	CHECK_INT(re.re_nsub, 3);
	regfree(&re);
	CHECK_INT(regcomp(&re, "\\(a\\)(b)", 0), 0);
	CHECK_INT(re.re_nsub, 1);
	regfree(&re);
}

/* Nested repetitions that a backtracking matcher takes exponential time over: here they
   finish at once, with the same answers. */
static void check_no_blowup(void)
{
	enum { N = 3000 };
	char *text = malloc(N + 2);
	if (!CHECK(text))
		return;
	memset(text, 'a', N);
	text[N] = 0;
	static const struct {
		const char *pattern;
		int end; /* of the match from 0, or -1 */
	} hard[] = {
		{ "(a*)*b", -1 }, { "(a|aa)*c", -1 }, { "((a+)+)+$", N }, { "(a?){40}a{40}", 80 },
		{ "(x+x+)+y", -1 }, { "(a|a?)+$", N }, { "(a*)*(a*)*$", N },
	};
	for (size_t i = 0; i < sizeof hard / sizeof *hard; i++) {
		regex_t re;
		regmatch_t m[4];
		if (!CHECK(regcomp(&re, hard[i].pattern, E) == 0))
			continue;
		int rc = regexec(&re, text, 4, m, 0);
		CHECK_INT(rc, hard[i].end >= 0 ? 0 : REG_NOMATCH);
		if (rc == 0) {
			CHECK_INT(m[0].rm_so, 0);
			CHECK_INT(m[0].rm_eo, hard[i].end);
		}
		regfree(&re);
	}
	free(text);
}

static void check_flags(void)
{
	regex_t re;
	regmatch_t m[2] = { { 7, 7 }, { 7, 7 } };
	/* REG_NOSUB: only the answer; the array is left alone. */
	CHECK_INT(regcomp(&re, "(b)", E | REG_NOSUB), 0);
	CHECK_INT(regexec(&re, "abc", 2, m, 0), 0);
	CHECK_INT(m[1].rm_so, 7);
	CHECK_INT(regexec(&re, "ac", 2, m, 0), REG_NOMATCH);
	regfree(&re);

	/* More slots than groups: the rest are -1. */
	CHECK_INT(regcomp(&re, "b", 0), 0);
	CHECK_INT(regexec(&re, "abc", 2, m, 0), 0);
	CHECK_INT(m[0].rm_so, 1);
	CHECK_INT(m[1].rm_so, -1);
	CHECK_INT(m[1].rm_eo, -1);
	/* No slots at all. */
	CHECK_INT(regexec(&re, "abc", 0, 0, 0), 0);
	regfree(&re);

	/* REG_STARTEND: the text is the given span, bytes past a NUL included; offsets
	   count from the string's start. */
	CHECK_INT(regcomp(&re, "^a.c$", REG_EXTENDED), 0);
	m[0].rm_so = 2;
	m[0].rm_eo = 5;
	CHECK_INT(regexec(&re, "xxa\0cyy", 1, m, REG_STARTEND), 0);
	CHECK_INT(m[0].rm_so, 2);
	CHECK_INT(m[0].rm_eo, 5);
	/* A span that ends before it starts holds no match. */
	m[0].rm_so = 3;
	m[0].rm_eo = 2;
	CHECK_INT(regexec(&re, "xxa\0cyy", 1, m, REG_STARTEND), REG_NOMATCH);
	regfree(&re);
}

static void check_regerror(void)
{
	char buf[64];
	size_t n = regerror(REG_NOMATCH, 0, buf, sizeof buf);
	CHECK_INT(n, strlen(buf) + 1);
	CHECK(n > 1);
	char small[4];
	CHECK_INT(regerror(REG_EBRACK, 0, small, sizeof small), regerror(REG_EBRACK, 0, 0, 0));
	CHECK_INT(strlen(small), 3);
	/* Every code has its own text, and an unknown one still gets one. */
	char other[64];
	regerror(REG_BADPAT, 0, other, sizeof other);
	CHECK(strcmp(buf, other) != 0);
	CHECK(regerror(1000, 0, other, sizeof other) > 1);
	CHECK(regerror(-1, 0, other, sizeof other) > 1);
}

int main(void)
{
	check_cases();
	check_errors();
	check_limits();
	check_no_blowup();
	check_flags();
	check_regerror();
	return check_done();
}
