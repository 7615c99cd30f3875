// arith.cpp: absolute values and quotient-with-remainder of the standard integer types.
#include <stdlib.h>

extern "C" {

int abs(int v) { return v < 0 ? -v : v; }
long labs(long v) { return v < 0 ? -v : v; }
long long llabs(long long v) { return v < 0 ? -v : v; }

// C's division truncates towards zero, so the remainder takes the sign of the dividend.
div_t div(int n, int d) { return {n / d, n % d}; }
ldiv_t ldiv(long n, long d) { return {n / d, n % d}; }
lldiv_t lldiv(long long n, long long d) { return {n / d, n % d}; }

}
