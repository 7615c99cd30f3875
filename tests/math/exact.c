/* exact.c: fabs and sqrt give the exact (correctly rounded) results, keep NaNs and infinities,
   and turn negative zero and negative operands as the standard says. A call of a function the
   library lacks compiles where the program can never reach it. */
#include <math.h>
#include <string.h>
#include "check.h"

static int same_bits(double a, double b)
{
	return memcmp(&a, &b, sizeof a) == 0;
}

/* The compiler must not fold the calls: the library is what runs. */
static volatile double operand;

int main(void)
{
	static const struct { double x, abs, root; } cases[] = {
		{ 0.0, 0.0, 0.0 },
		{ 4.0, 4.0, 2.0 },
		{ 2.0, 2.0, 1.4142135623730951 },
		{ 1e-310, 1e-310, 9.999999999999986e-156 },
		{ 1.7976931348623157e308, 1.7976931348623157e308, 1.3407807929942596e154 },
		{ -2.5, 2.5, NAN },
		{ INFINITY, INFINITY, INFINITY },
		{ -INFINITY, INFINITY, NAN },
	};
	for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		operand = cases[i].x;
		CHECK(same_bits(fabs(operand), cases[i].abs));
		double r = sqrt(operand);
		CHECK(isnan(cases[i].root) ? isnan(r) : same_bits(r, cases[i].root));
	}
	operand = -0.0;
	CHECK(same_bits(fabs(operand), 0.0));
	CHECK(same_bits(sqrt(operand), -0.0));
	operand = NAN;
	CHECK(isnan(fabs(operand)) && isnan(sqrt(operand)));

	volatile float f = -9.0f;
	CHECK(fabsf(f) == 9.0f);
	f = 9.0f;
	CHECK(sqrtf(f) == 3.0f);
	f = 2.0f;
	CHECK(sqrtf(f) == 1.41421356f);
	operand = -3.0;
	CHECK(fabsl(operand) == 3.0L && sqrtl(9.0L) == 3.0L);

	/* Never reached, so it compiles although the library has no sine. */
	if (sizeof(double) != 8)
		return (int)sin(operand);
	return check_done();
}
