/* stpcpy.c: copies that return their end (stpcpy, stpncpy) and strchrnul. */
#include <string.h>
#include "check.h"

#define HIDE(x) ({ __typeof__((x) + 0) hide_ = (x); __asm__("" : "+r"(hide_)); hide_; })

int main(void)
{
	char buf[16];
	memset(buf, '#', sizeof buf);
	char *end = stpcpy(buf, HIDE("abc"));
	CHECK(end == buf + 3);
	CHECK_STR(buf, "abc");
	CHECK(buf[4] == '#');
	/* Chained copies, the use stpcpy exists for. */
	end = stpcpy(stpcpy(stpcpy(buf, "a/"), "b/"), "");
	CHECK(end == buf + 4);
	CHECK_STR(buf, "a/b/");

	/* stpncpy: n, source, the end it returns, and how many bytes it wrote (zeros included). */
	static const struct {
		size_t n;
		const char *src;
		int end;
		const char *wrote; /* the first n bytes, with '0' for a zero byte */
	} rows[] = {
		{0, "abc", 0, ""},
		{2, "abc", 2, "ab"},
		{3, "abc", 3, "abc"},
		{4, "abc", 3, "abc0"},
		{7, "abc", 3, "abc0000"},
		{5, "", 0, "00000"},
	};
	for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++) {
		memset(buf, '#', sizeof buf);
		end = stpncpy(buf, HIDE(rows[i].src), HIDE(rows[i].n));
		CHECK_INT(end - buf, rows[i].end);
		for (size_t k = 0; k < rows[i].n; k++)
			CHECK_INT(buf[k], rows[i].wrote[k] == '0' ? 0 : rows[i].wrote[k]);
		CHECK_INT(buf[rows[i].n], '#');
	}

	static const char s[] = "path/to\xe9";
	CHECK(strchrnul(HIDE(s), '/') == s + 4);
	CHECK(strchrnul(HIDE(s), 'z') == s + 8);
	CHECK(strchrnul(HIDE(s), 0) == s + 8);
	CHECK(strchrnul(HIDE(s), 0x1e9) == s + 7);
	CHECK(strchrnul(HIDE(""), 'a')[0] == 0);
	return check_done();
}
