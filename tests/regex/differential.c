/* differential: regcomp and regexec over random patterns and texts, printed so that the
   answers of several C libraries can be compared. "differential gen SEED COUNT" writes COUNT
   cases; "differential" reads cases on its input and prints one line of results for each.
   Built with ember by the test runner and with the peer libraries by differential.sh. */
#include <regex.h>
#include <setjmp.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static unsigned state;

static unsigned pick(unsigned n)
{
	state ^= state << 13;
	state ^= state >> 17;
	state ^= state << 5;
	return state % n;
}

static char *out;
static sigjmp_buf give_up;

/* A case that takes a library more than a few seconds is reported as "slow" and not
   compared: some libraries take exponential time on nested repetitions. */
static void too_slow(int sig)
{
	(void)sig;
	siglongjmp(give_up, 1);
}

static void put(const char *s)
{
	size_t n = strlen(s);
	memcpy(out, s, n);
	out += n;
}

static void alternation(int extended, int depth);

static void atom(int extended, int depth, int first, int *quantifiable)
{
	static const char *const sets[] = {
		"[ab]", "[^a]", "[a-c]", "[[:alpha:]]", "[^[:space:]]", "[]a]", "[b-]", "[[:upper:]b]",
	};
	unsigned k = pick(depth < 2 ? 14 : 11);
	*quantifiable = 1;
	if (k < 6) {
		*out++ = "abcabA"[k];
	} else if (k < 7) {
		*out++ = '.';
	} else if (k < 9) {
		put(sets[pick(8)]);
	} else if (k < 10) {
		if (first || extended) {
			*out++ = '^';
			*quantifiable = 0;
		} else {
			*out++ = 'a';
		}
	} else if (k < 11) {
		if (extended) {
			*out++ = '$';
			*quantifiable = 0;
		} else {
			*out++ = 'b';
		}
	} else {
		put(extended ? "(" : "\\(");
		alternation(extended, depth + 1);
		put(extended ? ")" : "\\)");
	}
}

static void quantifier(int extended)
{
	static const char *const ere[] = { "*", "+", "?", "{2}", "{1,}", "{0,2}", "{1,3}" };
	static const char *const bre[] = { "*", "\\{2\\}", "\\{1,\\}", "\\{0,2\\}", "\\{1,3\\}" };
	if (pick(3) == 0)
		put(extended ? ere[pick(7)] : bre[pick(5)]);
}

static void branch(int extended, int depth)
{
	int n = 1 + pick(3);
	for (int i = 0; i < n; i++) {
		int q;
		atom(extended, depth, i == 0, &q);
		if (q)
			quantifier(extended);
	}
	if (!extended && pick(8) == 0)
		*out++ = '$';
}

static void alternation(int extended, int depth)
{
	branch(extended, depth);
	while (extended && pick(3) == 0) {
		*out++ = '|';
		branch(extended, depth);
	}
}

static void encode(const char *s)
{
	for (; *s; s++)
		if (*s == '%' || *s == '\n' || *s == '\t')
			printf("%%%02x", (unsigned char)*s);
		else
			putchar(*s);
}

static void decode(char *s)
{
	char *d = s;
	for (; *s; s++) {
		if (*s == '%' && s[1] && s[2]) {
			char hex[3] = { s[1], s[2], 0 };
			*d++ = (char)strtol(hex, 0, 16);
			s += 2;
		} else {
			*d++ = *s;
		}
	}
	*d = 0;
}

static void generate(unsigned seed, int count)
{
	char pattern[512], text[32];
	state = seed ? seed : 1;
	for (int i = 0; i < count; i++) {
		int extended = pick(2);
		int flags = extended ? REG_EXTENDED : 0;
		if (pick(6) == 0)
			flags |= REG_ICASE;
		if (pick(6) == 0)
			flags |= REG_NEWLINE;
		out = pattern;
		alternation(extended, 0);
		/* Now and then a back-reference, in basic syntax, to the first group. */
		*out = 0;
		if (!extended && strstr(pattern, "\\)") && pick(5) == 0)
			put("\\1");
		*out = 0;
		int n = pick(12);
		for (int k = 0; k < n; k++)
			text[k] = "aaabbcA \n"[pick(9)];
		text[n] = 0;
		printf("%d\t", flags);
		encode(pattern);
		putchar('\t');
		encode(text);
		putchar('\n');
	}
}

static void run_case(int flags, const char *pattern, const char *text)
{
	regex_t re;
	if (sigsetjmp(give_up, 1)) {
		printf("slow\n");
		return;
	}
	alarm(2);
	int rc = regcomp(&re, pattern, flags);
	if (rc != 0) {
		alarm(0);
		printf("compile-error\n");
		return;
	}
	regmatch_t m[10];
	size_t n = re.re_nsub + 1 < 10 ? re.re_nsub + 1 : 10;
	rc = regexec(&re, text, n, m, 0);
	alarm(0);
	if (rc != 0) {
		printf("nomatch\n");
	} else {
		printf("match");
		for (size_t g = 0; g < n; g++)
			printf(" %d,%d", (int)m[g].rm_so, (int)m[g].rm_eo);
		printf("\n");
	}
	regfree(&re);
}

int main(int argc, char **argv)
{
	if (argc == 4 && strcmp(argv[1], "gen") == 0) {
		generate((unsigned)strtoul(argv[2], 0, 10), atoi(argv[3]));
		return 0;
	}
	char line[1024];
	struct sigaction sa, old;
	memset(&sa, 0, sizeof sa);
	sa.sa_handler = too_slow;
	sigaction(SIGALRM, &sa, &old);
	while (fgets(line, sizeof line, stdin)) {
		line[strcspn(line, "\n")] = 0;
		char *pattern = strchr(line, '\t'), *text;
		if (!pattern || !(text = strchr(pattern + 1, '\t')))
			continue;
		*pattern++ = 0;
		*text++ = 0;
		decode(pattern);
		decode(text);
		run_case(atoi(line), pattern, text);

	}
	return 0;
}
