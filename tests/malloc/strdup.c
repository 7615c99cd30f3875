/* strdup.c: strdup and strndup copy into fresh blocks and always terminate. */
#include <stdlib.h>
#include <string.h>
#include "check.h"

int main(void)
{
	static const struct { const char *s; size_t n; const char *want; } cases[] = {
		{ "hello", 3, "hel" }, { "hello", 5, "hello" }, { "hello", 6, "hello" },
		{ "hello", (size_t)-1, "hello" }, { "", 4, "" }, { "abc", 0, "" },
	};
	for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		char *c = strndup(cases[i].s, cases[i].n);
		CHECK_STR(c, cases[i].want);
		CHECK(c != cases[i].s);
		free(c);
	}

	/* The limit keeps strndup inside an array without a terminator. */
	static const char unterminated[4] = { 'w', 'x', 'y', 'z' };
	char *c = strndup(unterminated, sizeof unterminated);
	CHECK_STR(c, "wxyz");
	free(c);

	static char long_text[5001];
	for (int i = 0; i < 5000; i++)
		long_text[i] = (char)('a' + i % 26);
	const char *texts[] = { "", "x", "with spaces\tand tabs", long_text };
	for (unsigned i = 0; i < sizeof texts / sizeof texts[0]; i++) {
		char *d = strdup(texts[i]);
		CHECK_STR(d, texts[i]);
		CHECK(d != texts[i]);
		free(d);
	}
	return check_done();
}
