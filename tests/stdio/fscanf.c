/* fscanf: formatted input from streams goes through the engine of sscanf: the same results and
   values for the same text, and the bytes a conversion does not take (the byte that ended a
   number, a prefix or sign left over, a literal that did not match) stay in the stream for the
   next read, on a pipe as on a memory stream. */
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include "check.h"

#define UNSET 0x5a5a5a5a

/* Up to three ints, or with "%s"/"%[" a string into the text slot first. */
static const struct {
	const char *in, *fmt;
	int result;
	const char *rest;
} cases[] = {
	{"12 34", "%d", 1, " 34"},
	{"12 34", "%d %d", 2, ""},
	{"  -7x", "%d", 1, "x"},
	{"0x1fg", "%x", 1, "g"},
	{"0xg", "%x", 1, "g"},
	{"0xg", "%i", 1, "g"},
	{"017 9", "%i %i", 2, ""},
	{"089", "%i", 1, "89"},
	{"-x", "%d", 0, "-x"},
	{"+", "%d", 0, "+"},
	{"-5", "%1d", 0, "-5"},
	{"x", "%d", 0, "x"},
	{"", "%d", -1, ""},
	{"   ", "%d", -1, ""},
	{"123456", "%3d%d", 2, ""},
	{"12345", "%2d%n", 1, "345"},
	{"7;8", "%d,%d", 1, ";8"},
	{"7 ,8", "%d ,%d", 2, ""},
	{"ab", "a%n", 0, "b"},
	{"%5", "%%%d", 1, ""},
	{" %5", "%%%d", 1, ""},
	{"", "x%d", -1, ""},
	{"word rest", "%s", 1, " rest"},
	{"abcdef", "%3s", 1, "def"},
	{"aab:x", "%[ab]", 1, ":x"},
	{"xyz", "%[ab]", 0, "xyz"},
	{"line one\nline two", "%[^\n]", 1, "\nline two"},
	{"abc", "%2c", 1, "c"},
	{"1 2 3", "%*d %d %n%d", 2, ""},
};

static int scan_stream(FILE *f, const char *fmt, ...)
{
	va_list ap;
	va_start(ap, fmt);
	int r = vfscanf(f, fmt, ap);
	va_end(ap);
	return r;
}

/* Runs the format with the arguments it needs. */
static int run(FILE *f, const char *in, const char *fmt, int *v, char *text)
{
	int strings = strchr(fmt, 's') || strchr(fmt, '[') || strchr(fmt, 'c');
	if (f)
		return strings ? scan_stream(f, fmt, text, &v[0]) : scan_stream(f, fmt, &v[0], &v[1], &v[2]);
	return strings ? sscanf(in, fmt, text, &v[0]) : sscanf(in, fmt, &v[0], &v[1], &v[2]);
}

static FILE *source(int kind, const char *in, int fds[2])
{
	/* A memory stream has at least one byte: the empty text goes through the pipe only. */
	if (kind == 0)
		return fmemopen((void *)in, strlen(in), "r");
	pipe(fds);
	write(fds[1], in, strlen(in));
	close(fds[1]);
	return fdopen(fds[0], "r");
}

int main(void)
{
	for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++)
		for (int kind = !*cases[i].in; kind < 2; kind++) {
			int want[3] = {UNSET, UNSET, UNSET}, got[3] = {UNSET, UNSET, UNSET};
			char want_text[32] = "unset", got_text[32] = "unset";
			int fds[2];
			FILE *f = source(kind, cases[i].in, fds);
			int r = run(f, NULL, cases[i].fmt, got, got_text);
			CHECK_INT(r, cases[i].result);
			CHECK_INT(r, run(NULL, cases[i].in, cases[i].fmt, want, want_text));
			for (int k = 0; k < 3; k++)
				CHECK_INT(got[k], want[k]);
			CHECK_STR(got_text, want_text);
			char rest[64] = {0};
			size_t n = fread(rest, 1, sizeof rest - 1, f);
			if (!check_report(!strcmp(rest, cases[i].rest), __FILE__, __LINE__, "the rest stays in the stream")) {
				check_put("    case ");
				check_put(cases[i].fmt);
				check_put(" on ");
				check_put(cases[i].in);
				check_put(": rest \"");
				check_put(rest);
				check_put("\"\n");
			}
			CHECK_INT(n, strlen(cases[i].rest));
			fclose(f);
		}

	/* A stream's zero byte is a byte like another. */
	FILE *f = fmemopen("a\0b", 3, "r");
	char three[3];
	CHECK_INT(fscanf(f, "%3c", three), 1);
	CHECK(!memcmp(three, "a\0b", 3));
	CHECK_INT(fscanf(f, "%c", three), -1);
	fclose(f);

	/* scanf reads stdin; lines one after another. */
	int p[2];
	pipe(p);
	write(p[1], "5 apples\n6 pears\n", 17);
	close(p[1]);
	int saved = dup(0);
	dup2(p[0], 0);
	close(p[0]);
	int count;
	char fruit[16];
	for (int k = 0; k < 2; k++) {
		CHECK_INT(scanf("%d %15s", &count, fruit), 2);
		CHECK_INT(count, 5 + k);
		CHECK_STR(fruit, k ? "pears" : "apples");
	}
	CHECK_INT(scanf("%d", &count), EOF);
	CHECK(feof(stdin));
	dup2(saved, 0);
	close(saved);
	clearerr(stdin);
	return check_done();
}
