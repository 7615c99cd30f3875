/* check.h: the test clients' assertions. Failures are printed with file:line straight
   through write(), never through the stream or formatting code under test. */
#ifndef EMBER_TESTS_CHECK_H
#define EMBER_TESTS_CHECK_H

#include <unistd.h>

/* Totals shared by every check in a client: check_report bumps both, and check_done reads them for
   the summary and the exit status. Being static in a header, each file that includes it keeps its
   own pair. */
static int check_total, check_failures;

/* Measures the string itself and writes it to descriptor 2 in one call, so a failing strlen or
   stdio cannot hide the report. */
static void check_put(const char *s)
{
	const char *e = s;
	while (*e)
		e++;
	write(2, s, (size_t)(e - s));
}

static void check_put_num(long long v)
{
	char buf[24], *p = buf + sizeof buf;
	/* Negating in unsigned arithmetic keeps LLONG_MIN representable: its magnitude
	   9223372036854775808 is 19 digits, which with the sign and terminator fits the 24 bytes. */
	unsigned long long u = v < 0 ? 0 - (unsigned long long)v : (unsigned long long)v;
	*--p = 0;
	/* A do-while emits at least one digit, so 0 prints as "0" and not as an empty string. */
	do
		*--p = (char)('0' + u % 10);
	while (u /= 10);
	if (v < 0)
		*--p = '-';
	check_put(p);
}

/* Returns ok unchanged, so a caller can test the result and print more detail under the failure
   line. */
static int check_report(int ok, const char *file, int line, const char *what)
{
	check_total++;
	if (!ok) {
		check_failures++;
		check_put(file);
		check_put(":");
		check_put_num(line);
		check_put(": failed: ");
		check_put(what);
		check_put("\n");
	}
	return ok;
}

static int check_str_eq(const char *a, const char *b)
{
	/* A null pointer equals only another null pointer. */
	if (!a || !b)
		return a == b;
	while (*a && *a == *b)
		a++, b++;
	return *a == *b;
}

#define CHECK(e) check_report(!!(e), __FILE__, __LINE__, #e)

/* Both sides are widened to long long before comparing, so an int result and an unsigned
   expectation compare by value and print in full. */
#define CHECK_INT(a, b) do { \
	long long check_a_ = (long long)(a), check_b_ = (long long)(b); \
	if (!check_report(check_a_ == check_b_, __FILE__, __LINE__, #a " == " #b)) { \
		check_put("    got "); check_put_num(check_a_); \
		check_put(", want "); check_put_num(check_b_); check_put("\n"); \
	} } while (0)

#define CHECK_STR(a, b) do { \
	const char *check_a_ = (a), *check_b_ = (b); \
	if (!check_report(check_str_eq(check_a_, check_b_), __FILE__, __LINE__, #a " equals " #b)) { \
		check_put("    got \""); check_put(check_a_ ? check_a_ : "(null)"); \
		check_put("\", want \""); check_put(check_b_ ? check_b_ : "(null)"); check_put("\"\n"); \
	} } while (0)

/* The exit status of a test client: 0 when every check held. */
static int check_done(void)
{
	if (check_failures) {
		check_put_num(check_failures);
		check_put(" of ");
		check_put_num(check_total);
		check_put(" checks failed\n");
	}
	/* A client that ran no checks also exits with 1. */
	return check_failures != 0 || check_total == 0;
}

#endif
