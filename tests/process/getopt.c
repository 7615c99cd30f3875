/* getopt.c: getopt, getopt_long and getopt_long_only: clusters, arguments in and after the
   element, optional attached arguments, the ends of the options, unknown options and missing
   arguments, long options, the restart rule, and the parsers' separate states. Nothing may be
   printed. */
#include <unistd.h>
#include <getopt.h>
#include <string.h>
#include "check.h"

#define COUNT(a) (sizeof (a) / sizeof (a)[0])
#define MAX_STEPS 6

static int flag_value;

static const struct option long_options[] = {
	{ "verbose", no_argument, NULL, 'v' },
	{ "output", required_argument, NULL, 'o' },
	{ "color", optional_argument, NULL, 'c' },
	{ "flag", no_argument, &flag_value, 7 },
	{ "a", no_argument, NULL, 'A' },
	{ NULL, 0, NULL, 0 },
};

/* One call: its result, optind after it, optarg ("" from the table means optarg must be an
   empty text; NULL means optarg was not touched; NO_ARG that it was made null), optopt (0: not touched) and the long index
   (-1: not stored). */
#define NO_ARG ((const char *)1)
struct step { int result, optind; const char *optarg; int optopt, index; };

static const struct {
	int long_form; /* 0 getopt, 1 getopt_long, 2 getopt_long_only */
	const char *optstring;
	int argc; /* 0: the whole vector */
	const char *argv[9];
	struct step steps[MAX_STEPS];
} cases[] = {
	{ 0, "ab:c", 0, { "prog", "-ac", "-b", "x", "file" },
	  { { 'a', 1, NULL, 0, -1 }, { 'c', 2, NULL, 0, -1 }, { 'b', 4, "x", 0, -1 },
	    { -1, 4, NULL, 0, -1 }, { -1, 4, NULL, 0, -1 } } },
	{ 0, "b:", 0, { "prog", "-bvalue" },
	  { { 'b', 2, "value", 0, -1 }, { -1, 2, NULL, 0, -1 } } },
	{ 0, "b:", 0, { "prog", "-b" },
	  { { '?', 2, NULL, 'b', -1 }, { -1, 2, NULL, 0, -1 } } },
	{ 0, ":b:", 0, { "prog", "-b" },
	  { { ':', 2, NULL, 'b', -1 } } },
	{ 0, ":b:", 0, { "prog", "-ab" },
	  { { '?', 1, NULL, 'a', -1 }, { ':', 2, NULL, 'b', -1 } } },
	{ 0, "ab:", 0, { "prog", "-x" },
	  { { '?', 2, NULL, 'x', -1 }, { -1, 2, NULL, 0, -1 } } },
	{ 0, "a", 0, { "prog", "-a", "--", "-b" },
	  { { 'a', 2, NULL, 0, -1 }, { -1, 3, NULL, 0, -1 } } },
	{ 0, "a", 0, { "prog", "file", "-a" },
	  { { -1, 1, NULL, 0, -1 } } },
	{ 0, "a", 0, { "prog", "-", "-a" },
	  { { -1, 1, NULL, 0, -1 }, { -1, 1, NULL, 0, -1 } } },
	{ 0, "a", 0, { "prog" },
	  { { -1, 1, NULL, 0, -1 } } },
	{ 0, "ab", 0, { "prog", "-axb", "-b" },
	  { { 'a', 1, NULL, 0, -1 }, { '?', 1, NULL, 'x', -1 }, { 'b', 2, NULL, 0, -1 },
	    { 'b', 3, NULL, 0, -1 }, { -1, 3, NULL, 0, -1 } } },
	/* ':' is never an option, and '?' answers an unknown one whatever the string begins with. */
	{ 0, "a:", 0, { "prog", "-:" },
	  { { '?', 2, NULL, ':', -1 } } },
	{ 0, ":a", 0, { "prog", "-:", "-z" },
	  { { '?', 2, NULL, ':', -1 }, { '?', 3, NULL, 'z', -1 } } },
	/* The next element is the argument even when it looks like an option; "::" means ":". */
	{ 0, "a:b", 0, { "prog", "-a", "-b", "-b" },
	  { { 'a', 3, "-b", 0, -1 }, { 'b', 4, NULL, 0, -1 } } },
	{ 0, "a::", 0, { "prog", "-a", "val" },
	  { { 'a', 2, NO_ARG, 0, -1 }, { -1, 2, NULL, 0, -1 } } },
	{ 0, "ba:", 0, { "prog", "-ba", "" },
	  { { 'b', 1, NULL, 0, -1 }, { 'a', 3, "", 0, -1 } } },
	/* Without long options, "--x" is a cluster whose first character is '-'. */
	{ 0, "x-", 0, { "prog", "--x" },
	  { { '-', 1, NULL, 0, -1 }, { 'x', 2, NULL, 0, -1 } } },
	{ 0, "x", 0, { "prog", "--x" },
	  { { '?', 1, NULL, '-', -1 }, { 'x', 2, NULL, 0, -1 } } },
	/* A byte of the upper half comes back as an unsigned value. */
	{ 0, "\xe9", 0, { "prog", "-\xe9\xea" },
	  { { 0xe9, 1, NULL, 0, -1 }, { '?', 2, NULL, 0xea, -1 } } },
	/* A '+' first changes nothing and is no option; a '-' first returns each operand in its
	   turn as option 1, in place. Either may come before the ':' that asks for ':'. */
	{ 0, "+:ab:", 0, { "prog", "-b" },
	  { { ':', 2, NULL, 'b', -1 } } },
	{ 0, "+a", 0, { "prog", "-+", "-a", "x", "-a" },
	  { { '?', 2, NULL, '+', -1 }, { 'a', 3, NULL, 0, -1 }, { -1, 3, NULL, 0, -1 } } },
	{ 0, "-ab:", 0, { "prog", "-a", "x", "-by", "-", "--", "z" },
	  { { 'a', 2, NULL, 0, -1 }, { 1, 3, "x", 0, -1 }, { 'b', 4, "y", 0, -1 },
	    { 1, 5, "-", 0, -1 }, { -1, 6, NULL, 0, -1 } } },
	{ 1, "-:b:", 0, { "prog", "f", "--verbose", "-b" },
	  { { 1, 2, "f", 0, -1 }, { 'v', 3, NULL, 0, 0 }, { ':', 4, NULL, 'b', -1 } } },
	/* The vector ends at argc. */
	{ 0, "a", 2, { "prog", "-a", "-a" },
	  { { 'a', 2, NULL, 0, -1 }, { -1, 2, NULL, 0, -1 } } },
	{ 0, "a:", 2, { "prog", "-a", "value" },
	  { { '?', 2, NULL, 'a', -1 } } },

	{ 1, "", 0, { "prog", "--verbose", "x" },
	  { { 'v', 2, NULL, 0, 0 }, { -1, 2, NULL, 0, -1 } } },
	{ 1, "", 0, { "prog", "--verb" },
	  { { '?', 2, NULL, 0, -1 } } },
	{ 1, "", 0, { "prog", "--verbosely", "--" },
	  { { '?', 2, NULL, 0, -1 }, { -1, 3, NULL, 0, -1 } } },
	{ 1, "", 0, { "prog", "--verbose=1" },
	  { { '?', 2, NULL, 0, 0 } } },
	{ 1, "", 0, { "prog", "--output=f", "--output", "g", "--output=" },
	  { { 'o', 2, "f", 0, 1 }, { 'o', 4, "g", 0, 1 }, { 'o', 5, "", 0, 1 }, { -1, 5, NULL, 0, -1 } } },
	{ 1, ":", 0, { "prog", "--output" },
	  { { '?', 2, NULL, 0, 1 } } },
	{ 1, "", 0, { "prog", "--output", "-x" },
	  { { 'o', 3, "-x", 0, 1 } } },
	/* An optional argument comes only after "="; without it optarg is null, never the
	   argument of an option before. */
	{ 1, "", 0, { "prog", "--color", "x", "--color=red" },
	  { { 'c', 2, NO_ARG, 0, 2 }, { -1, 2, NULL, 0, -1 } } },
	{ 1, "", 0, { "prog", "--output", "f", "--color", "--color=", "--color" },
	  { { 'o', 3, "f", 0, 1 }, { 'c', 4, NO_ARG, 0, 2 }, { 'c', 5, "", 0, 2 },
	    { 'c', 6, NO_ARG, 0, 2 }, { -1, 6, NULL, 0, -1 } } },
	{ 1, "", 0, { "prog", "--color=red", "--color=" },
	  { { 'c', 2, "red", 0, 2 }, { 'c', 3, "", 0, 2 } } },
	{ 1, "", 0, { "prog", "--flag" },
	  { { 0, 2, NULL, 0, 3 } } },
	{ 1, "", 0, { "prog", "--=x", "--" },
	  { { '?', 2, NULL, 0, -1 }, { -1, 3, NULL, 0, -1 } } },
	{ 1, "ab:", 0, { "prog", "-a", "--verbose", "-bX", "--output", "o", "--" },
	  { { 'a', 2, NULL, 0, -1 }, { 'v', 3, NULL, 0, 0 }, { 'b', 4, "X", 0, -1 },
	    { 'o', 6, "o", 0, 1 }, { -1, 7, NULL, 0, -1 } } },
	{ 1, ":b:", 0, { "prog", "-b" },
	  { { ':', 2, NULL, 'b', -1 } } },
	{ 1, "a", 0, { "prog", "-a", "file", "--verbose" },
	  { { 'a', 2, NULL, 0, -1 }, { -1, 2, NULL, 0, -1 } } },
	/* "e::": an optional argument, attached or none; the next element is never taken. */
	{ 0, "e::a", 0, { "prog", "-e", "x" },
	  { { 'e', 2, NO_ARG, 0, -1 }, { -1, 2, NULL, 0, -1 } } },
	{ 0, "e::a", 0, { "prog", "-efoo", "-ae", "-aebar", "-e" },
	  { { 'e', 2, "foo", 0, -1 }, { 'a', 2, NULL, 0, -1 }, { 'e', 3, NO_ARG, 0, -1 },
	    { 'a', 3, NULL, 0, -1 }, { 'e', 4, "bar", 0, -1 }, { 'e', 5, NO_ARG, 0, -1 } } },
	{ 1, "e::", 0, { "prog", "-e-x", "--verbose" },
	  { { 'e', 2, "-x", 0, -1 }, { 'v', 3, NULL, 0, 0 } } },
	/* getopt_long_only: "-name" is a long option when the table has the name, else short
	   options; "--name" as ever. */
	{ 2, "ab:v", 0, { "prog", "-verbose", "-output=f", "-output", "g", "-ab", "x", "--color" },
	  { { 'v', 2, NULL, 0, 0 }, { 'o', 3, "f", 0, 1 }, { 'o', 5, "g", 0, 1 },
	    { 'a', 5, NULL, 0, -1 }, { 'b', 7, "x", 0, -1 }, { 'c', 8, NO_ARG, 0, 2 } } },
	{ 2, "ab", 0, { "prog", "-v", "-verb", "-flag" },
	  { { '?', 2, NULL, 'v', -1 }, { '?', 2, NULL, 'v', -1 }, { '?', 2, NULL, 'e', -1 },
	    { '?', 2, NULL, 'r', -1 }, { 'b', 3, NULL, 0, -1 }, { 0, 4, NULL, 0, 3 } } },
	/* A lone letter the option string lists is that short option, even where the table has
	   the same name; "--a" and, without the letter, "-a" are the long one. */
	{ 2, "ab", 0, { "prog", "-a", "--a", "-ab" },
	  { { 'a', 2, NULL, 0, -1 }, { 'A', 3, NULL, 0, 4 }, { 'a', 3, NULL, 0, -1 },
	    { 'b', 4, NULL, 0, -1 } } },
	{ 2, "b", 0, { "prog", "-a" },
	  { { 'A', 2, NULL, 0, 4 } } },
	{ 2, "o:", 0, { "prog", "-o", "x", "-output" },
	  { { 'o', 3, "x", 0, -1 }, { '?', 4, NULL, 0, 1 } } },
};

static char untouched[] = "untouched";

static void table(void)
{
	for (size_t i = 0; i < COUNT(cases); i++) {
		char *argv[10] = { 0 };
		int argc = 0;
		while (cases[i].argv[argc]) {
			argv[argc] = (char *)cases[i].argv[argc];
			argc++;
		}
		if (cases[i].argc)
			argc = cases[i].argc;
		optind = 0;
		for (int k = 0; k < MAX_STEPS && cases[i].steps[k].optind; k++) {
			const struct step *s = &cases[i].steps[k];
			int index = -1, result;
			optarg = untouched;
			optopt = 0;
			flag_value = 0;
			if (cases[i].long_form == 2)
				result = getopt_long_only(argc, argv, cases[i].optstring, long_options,
				                          &index);
			else if (cases[i].long_form)
				result = getopt_long(argc, argv, cases[i].optstring, long_options, &index);
			else
				result = getopt(argc, argv, cases[i].optstring);
			if (!check_report(result == s->result && optind == s->optind &&
			                  optopt == s->optopt && index == s->index &&
			                  (s->optarg == NO_ARG ? optarg == NULL :
			                   s->optarg ? check_str_eq(optarg, s->optarg) : optarg == untouched),
			                  __FILE__, __LINE__, "step as in the table")) {
				check_put("    case ");
				check_put_num((long long)i);
				check_put(" step ");
				check_put_num(k);
				check_put(": result ");
				check_put_num(result);
				check_put(" optind ");
				check_put_num(optind);
				check_put(" optopt ");
				check_put_num(optopt);
				check_put(" index ");
				check_put_num(index);
				check_put("\n");
			}
			if (result == 0)
				CHECK_INT(flag_value, 7);
		}
	}
}

/* The argument of -bvalue is the rest of the element itself, not a copy. */
static void argument_in_place(void)
{
	char *argv[] = { "prog", "-abvalue", NULL };
	optind = 0;
	CHECK_INT(getopt(2, argv, "ab:"), 'a');
	CHECK_INT(getopt(2, argv, "ab:"), 'b');
	CHECK(optarg == argv[1] + 3);
	char *largv[] = { "prog", "--output=f", NULL };
	CHECK_INT(getopt_long(2, largv, "", long_options, NULL), 'o');
	CHECK(optarg == largv[1] + 9);
}

static void restarts(void)
{
	char *one[] = { "prog", "-a", "-b", NULL };
	char *two[] = { "prog", "-c", NULL };
	optind = 0;
	CHECK_INT(getopt(3, one, "abc"), 'a');
	/* A new vector starts at its element 1 without optind being touched. */
	CHECK_INT(getopt(2, two, "abc"), 'c');
	CHECK_INT(optind, 2);
	/* Back to the first vector: it is new again to the parser. */
	CHECK_INT(getopt(3, one, "abc"), 'a');
	CHECK_INT(getopt(3, one, "abc"), 'b');
	CHECK_INT(getopt(3, one, "abc"), -1);
	CHECK_INT(getopt(3, one, "abc"), -1);
	/* optind 0 rescans. */
	optind = 0;
	CHECK_INT(getopt(3, one, "abc"), 'a');
	/* So does another option string, compared by address. */
	static const char other[] = "abc";
	CHECK_INT(getopt(3, one, other), 'a');
	CHECK_INT(optind, 2);
	/* optind beyond argc starts over too. */
	optind = 9;
	CHECK_INT(getopt(3, one, other), 'a');
	/* optind set back to 1 rescans, after the end and from inside a later cluster. */
	char *cluster[] = { "prog", "-c", "-ab", NULL };
	CHECK_INT(getopt(3, cluster, "abc"), 'c');
	CHECK_INT(getopt(3, cluster, "abc"), 'a');
	optind = 1;
	CHECK_INT(getopt(3, cluster, "abc"), 'c');
	CHECK_INT(getopt(3, cluster, "abc"), 'a');
	CHECK_INT(getopt(3, cluster, "abc"), 'b');
	CHECK_INT(getopt(3, cluster, "abc"), -1);
	optind = 1;
	CHECK_INT(getopt(3, cluster, "abc"), 'c');
	optind = 2;
	CHECK_INT(getopt(3, cluster, "abc"), 'a');
	CHECK_INT(getopt(3, cluster, "abc"), 'b');
	CHECK_INT(getopt(3, cluster, "abc"), -1);
	CHECK_INT(optind, 3);
}

/* Each parser keeps its own place in a cluster. */
static void separate_states(void)
{
	char *argv[] = { "prog", "-ab", "-c", NULL };
	optind = 0;
	CHECK_INT(getopt(3, argv, "abc"), 'a');
	CHECK_INT(getopt_long(3, argv, "abc", long_options, NULL), 'a');
	CHECK_INT(optind, 1);
	CHECK_INT(getopt(3, argv, "abc"), 'b');
	CHECK_INT(optind, 2);
	CHECK_INT(getopt_long(3, argv, "abc", long_options, NULL), 'c');
	CHECK_INT(optind, 3);
}

int main(int argc, char **argv)
{
	(void)argc, (void)argv;
	/* Before any call optind already names the first operand a program may take. */
	CHECK_INT(optind, 1);
	CHECK_INT(opterr, 1);
	opterr = 0;
	table();
	opterr = 1;
	argument_in_place();
	restarts();
	separate_states();
	return check_done();
}
