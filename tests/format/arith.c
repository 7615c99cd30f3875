/* arith.c: abs and its kin, and div's quotient and remainder for every sign. */
#include <stdlib.h>
#include <limits.h>
#include "check.h"

/* The value passes through an empty asm with a register constraint, so the compiler cannot fold
   div or abs of a constant and the library is called. Adding 0 applies the integer promotions to
   the type. */
#define HIDE(x) ({ __typeof__((x) + 0) hide_ = (x); __asm__("" : "+r"(hide_)); hide_; })

int main(void)
{
	/* Division truncates toward zero and the remainder takes the dividend's sign: -7 / 2 gives -3
	   with remainder -1, since -3 * 2 - 1 = -7. */
	static const struct {
		long long n, d, quot, rem;
	} rows[] = {
		{7, 2, 3, 1},
		{-7, 2, -3, -1},
		{7, -2, -3, 1},
		{-7, -2, 3, -1},
		{6, 3, 2, 0},
		{0, -5, 0, 0},
		{1, 7, 0, 1},
		{-1, 7, 0, -1},
	};
	for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++) {
		div_t a = div(HIDE((int)rows[i].n), HIDE((int)rows[i].d));
		ldiv_t b = ldiv(HIDE((long)rows[i].n), HIDE((long)rows[i].d));
		/* Both operands are scaled by 10^12 to leave the 32-bit range. The quotient is unchanged,
		   and the remainder scales by the same factor. */
		lldiv_t c = lldiv(HIDE(rows[i].n * 1000000000000LL), HIDE(rows[i].d * 1000000000000LL));
		CHECK_INT(a.quot, rows[i].quot);
		CHECK_INT(a.rem, rows[i].rem);
		CHECK_INT(b.quot, rows[i].quot);
		CHECK_INT(b.rem, rows[i].rem);
		CHECK_INT(c.quot, rows[i].quot);
		CHECK_INT(c.rem, rows[i].rem * 1000000000000LL);
	}
	/* -2147483648 = 1 * -2147483647 - 1, so the quotient is 1 and the remainder -1. */
	div_t big = div(HIDE(INT_MIN), HIDE(-INT_MAX));
	CHECK_INT(big.quot, 1);
	CHECK_INT(big.rem, -1);

	/* INT_MIN is left out because its magnitude has no int. */
	static const long long values[] = {0, 1, -1, 42, -42, INT_MAX, -INT_MAX};
	for (unsigned i = 0; i < sizeof values / sizeof values[0]; i++) {
		long long v = values[i], want = v < 0 ? -v : v;
		CHECK_INT(abs(HIDE((int)v)), want);
		CHECK_INT(labs(HIDE((long)v)), want);
		/* Scaling by 3 * 10^9 leaves the 32-bit range: INT_MAX * 3000000000 is about 6.4 * 10^18,
		   still below LLONG_MAX. */
		CHECK_INT(llabs(HIDE(v * 3000000000LL)), want * 3000000000LL);
	}
	CHECK_INT(llabs(HIDE(-LLONG_MAX)), LLONG_MAX);
	return check_done();
}
