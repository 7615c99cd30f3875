/* math.h: the floating-point constants and classification macros, which the compiler evaluates
   itself, and the few functions the library holds: absolute values and square roots, which the
   processor computes exactly. The other functions of the standard are declared so that code a
   program never runs (a branch on a constant) still compiles, and a call that remains fails at
   compile time with a message naming the function. */
#ifndef _MATH_H
#define _MATH_H

/* Each of these is a compiler builtin, so it is a constant expression that can appear in a static
   initializer. On this IEEE target HUGE_VAL, HUGE_VALF and HUGE_VALL are positive infinity of
   their own type. */
#define HUGE_VAL  __builtin_huge_val()
#define HUGE_VALF __builtin_huge_valf()
#define HUGE_VALL __builtin_huge_vall()
/* INFINITY and NAN have type float. Used in double arithmetic they widen without change, so x ==
   INFINITY still works for a double x. */
#define INFINITY  __builtin_inff()
#define NAN       __builtin_nanf("")

/* These numbers are this header's own choice. fpclassify hands them to the builtin in the order it
   requires: NaN, infinite, normal, subnormal, zero. That order differs from the numeric one, so
   swapping two arguments would silently misclassify values. */
#define FP_NAN       0
#define FP_INFINITE  1
#define FP_ZERO      2
#define FP_SUBNORMAL 3
#define FP_NORMAL    4

/* For example, fpclassify(0.0) yields FP_ZERO (2), and fpclassify(1e-310) yields FP_SUBNORMAL (3),
   because 1e-310 lies below the smallest normal double. */
#define fpclassify(x) \
	__builtin_fpclassify(FP_NAN, FP_INFINITE, FP_NORMAL, FP_SUBNORMAL, FP_ZERO, x)
#define isnan(x)      __builtin_isnan(x)
/* The sign-aware builtin returns -1 for negative infinity, 1 for positive infinity and 0
   otherwise. A plain truth test works, but code that compares the result with 1 misses negative
   infinity. */
#define isinf(x)      __builtin_isinf_sign(x)
#define isfinite(x)   __builtin_isfinite(x)
#define isnormal(x)   __builtin_isnormal(x)
/* signbit reads the sign bit itself, so signbit(-0.0) is nonzero even though -0.0 == 0.0, and a
   NaN's sign is reported too. */
#define signbit(x)    __builtin_signbit(x)
/* These comparisons raise no invalid exception for NaN operands. If either operand is a NaN, all
   of them yield 0 except isunordered, which yields 1. */
#define isgreater(x, y)      __builtin_isgreater(x, y)
#define isgreaterequal(x, y) __builtin_isgreaterequal(x, y)
#define isless(x, y)         __builtin_isless(x, y)
#define islessequal(x, y)    __builtin_islessequal(x, y)
#define islessgreater(x, y)  __builtin_islessgreater(x, y)
#define isunordered(x, y)    __builtin_isunordered(x, y)

/* Doubles are evaluated as doubles on this ARM (hard float, no wider registers). */
typedef float float_t;
/* double_t is plain double, so keeping intermediates in double_t gives no extra precision, and
   results match ordinary double arithmetic. */
typedef double double_t;

/* These are unsuffixed literals, so each is a double rounded to the nearest representable value.
   In float code, M_PI * x is computed in double and only then rounded to float. */
#define M_E        2.7182818284590452354
#define M_LOG2E    1.4426950408889634074
#define M_LOG10E   0.43429448190325182765
#define M_LN2      0.69314718055994530942
#define M_LN10     2.30258509299404568402
/* M_PI_2 is pi/2, M_1_PI is 1/pi, M_2_SQRTPI is 2/sqrt(pi), and M_SQRT1_2 is 1/sqrt(2). */
#define M_PI       3.14159265358979323846
#define M_PI_2     1.57079632679489661923
#define M_PI_4     0.78539816339744830962
#define M_1_PI     0.31830988618379067154
#define M_2_PI     0.63661977236758134308
#define M_2_SQRTPI 1.12837916709551257390
#define M_SQRT2    1.41421356237309504880
#define M_SQRT1_2  0.70710678118654752440

#ifdef __cplusplus
extern "C" {
#endif

/* Exact: only the sign bit changes, or the processor's correctly rounded square root. No
   function here sets errno; a square root of a negative number is a NaN. */
#define MATH_ERRNO       1
/* Only the exception bit is set, so (math_errhandling & MATH_ERRNO) is 0. Portable code that would
   test errno after a call must test the floating-point exception flags instead: sqrt(-1.0) gives a
   NaN and leaves errno as it was. */
#define MATH_ERREXCEPT   2
#define math_errhandling MATH_ERREXCEPT

/* fabs(-0.0) is +0.0. For a NaN the result is still a NaN, with its sign bit cleared. */
double fabs(double x);
float fabsf(float x);
long double fabsl(long double x);
/* Following IEEE rules, sqrt(-0.0) is -0.0, sqrt(INFINITY) is infinity, and any argument below
   zero gives a NaN. */
double sqrt(double x);
float sqrtf(float x);
long double sqrtl(long double x);

/* The error attribute lets these declarations compile. A call that survives to code generation
   stops the build with this message, while a call in a branch removed as dead, such as if (0)
   sin(x), produces no diagnostic. The macro is undefined after the list, so it does not reach user
   code. */
#define __ember_absent __attribute__((__error__("this library has no floating-point functions beyond fabs and sqrt")))
/* Each function is declared in double, float and long double forms, so a call of any of the three
   types is caught at compile time. */
double acos(double) __ember_absent;
float acosf(float) __ember_absent;
long double acosl(long double) __ember_absent;
double asin(double) __ember_absent;
float asinf(float) __ember_absent;
long double asinl(long double) __ember_absent;
double atan(double) __ember_absent;
float atanf(float) __ember_absent;
long double atanl(long double) __ember_absent;
double atan2(double, double) __ember_absent;
float atan2f(float, float) __ember_absent;
long double atan2l(long double, long double) __ember_absent;
double cos(double) __ember_absent;
float cosf(float) __ember_absent;
long double cosl(long double) __ember_absent;
double sin(double) __ember_absent;
float sinf(float) __ember_absent;
long double sinl(long double) __ember_absent;
double tan(double) __ember_absent;
float tanf(float) __ember_absent;
long double tanl(long double) __ember_absent;
double acosh(double) __ember_absent;
float acoshf(float) __ember_absent;
long double acoshl(long double) __ember_absent;
double asinh(double) __ember_absent;
float asinhf(float) __ember_absent;
long double asinhl(long double) __ember_absent;
double atanh(double) __ember_absent;
float atanhf(float) __ember_absent;
long double atanhl(long double) __ember_absent;
double cosh(double) __ember_absent;
float coshf(float) __ember_absent;
long double coshl(long double) __ember_absent;
double sinh(double) __ember_absent;
float sinhf(float) __ember_absent;
long double sinhl(long double) __ember_absent;
double tanh(double) __ember_absent;
float tanhf(float) __ember_absent;
long double tanhl(long double) __ember_absent;
double exp(double) __ember_absent;
float expf(float) __ember_absent;
long double expl(long double) __ember_absent;
double exp2(double) __ember_absent;
float exp2f(float) __ember_absent;
long double exp2l(long double) __ember_absent;
double expm1(double) __ember_absent;
float expm1f(float) __ember_absent;
long double expm1l(long double) __ember_absent;
/* The functions that return a second result through a pointer (frexp, modf, remquo and their
   forms) are covered the same way. Passing the pointer changes nothing. */
double frexp(double, int *) __ember_absent;
float frexpf(float, int *) __ember_absent;
long double frexpl(long double, int *) __ember_absent;
int ilogb(double) __ember_absent;
int ilogbf(float) __ember_absent;
int ilogbl(long double) __ember_absent;
double ldexp(double, int) __ember_absent;
float ldexpf(float, int) __ember_absent;
long double ldexpl(long double, int) __ember_absent;
double log(double) __ember_absent;
float logf(float) __ember_absent;
long double logl(long double) __ember_absent;
double log10(double) __ember_absent;
float log10f(float) __ember_absent;
long double log10l(long double) __ember_absent;
double log1p(double) __ember_absent;
float log1pf(float) __ember_absent;
long double log1pl(long double) __ember_absent;
double log2(double) __ember_absent;
float log2f(float) __ember_absent;
long double log2l(long double) __ember_absent;
double logb(double) __ember_absent;
float logbf(float) __ember_absent;
long double logbl(long double) __ember_absent;
double modf(double, double *) __ember_absent;
float modff(float, float *) __ember_absent;
long double modfl(long double, long double *) __ember_absent;
double scalbn(double, int) __ember_absent;
float scalbnf(float, int) __ember_absent;
long double scalbnl(long double, int) __ember_absent;
double scalbln(double, long) __ember_absent;
float scalblnf(float, long) __ember_absent;
long double scalblnl(long double, long) __ember_absent;
double cbrt(double) __ember_absent;
float cbrtf(float) __ember_absent;
long double cbrtl(long double) __ember_absent;
double hypot(double, double) __ember_absent;
float hypotf(float, float) __ember_absent;
long double hypotl(long double, long double) __ember_absent;
double pow(double, double) __ember_absent;
float powf(float, float) __ember_absent;
long double powl(long double, long double) __ember_absent;
double erf(double) __ember_absent;
float erff(float) __ember_absent;
long double erfl(long double) __ember_absent;
double erfc(double) __ember_absent;
float erfcf(float) __ember_absent;
long double erfcl(long double) __ember_absent;
double lgamma(double) __ember_absent;
float lgammaf(float) __ember_absent;
long double lgammal(long double) __ember_absent;
double tgamma(double) __ember_absent;
float tgammaf(float) __ember_absent;
long double tgammal(long double) __ember_absent;
/* The rounding and integer-conversion functions are absent too. None of ceil, floor, round, trunc,
   rint and lrint can be called by name. */
double ceil(double) __ember_absent;
float ceilf(float) __ember_absent;
long double ceill(long double) __ember_absent;
double floor(double) __ember_absent;
float floorf(float) __ember_absent;
long double floorl(long double) __ember_absent;
double nearbyint(double) __ember_absent;
float nearbyintf(float) __ember_absent;
long double nearbyintl(long double) __ember_absent;
double rint(double) __ember_absent;
float rintf(float) __ember_absent;
long double rintl(long double) __ember_absent;
long lrint(double) __ember_absent;
long lrintf(float) __ember_absent;
long lrintl(long double) __ember_absent;
long long llrint(double) __ember_absent;
long long llrintf(float) __ember_absent;
long long llrintl(long double) __ember_absent;
double round(double) __ember_absent;
float roundf(float) __ember_absent;
long double roundl(long double) __ember_absent;
long lround(double) __ember_absent;
long lroundf(float) __ember_absent;
long lroundl(long double) __ember_absent;
long long llround(double) __ember_absent;
long long llroundf(float) __ember_absent;
long long llroundl(long double) __ember_absent;
double trunc(double) __ember_absent;
float truncf(float) __ember_absent;
long double truncl(long double) __ember_absent;
double fmod(double, double) __ember_absent;
float fmodf(float, float) __ember_absent;
long double fmodl(long double, long double) __ember_absent;
double remainder(double, double) __ember_absent;
float remainderf(float, float) __ember_absent;
long double remainderl(long double, long double) __ember_absent;
double remquo(double, double, int *) __ember_absent;
float remquof(float, float, int *) __ember_absent;
long double remquol(long double, long double, int *) __ember_absent;
/* The sign of y can still be carried over with what remains: take fabs(x), then negate it when
   signbit(y) is nonzero. */
double copysign(double, double) __ember_absent;
float copysignf(float, float) __ember_absent;
long double copysignl(long double, long double) __ember_absent;
/* The NAN macro supplies a quiet NaN without calling any function. */
double nan(const char *) __ember_absent;
float nanf(const char *) __ember_absent;
long double nanl(const char *) __ember_absent;
double nextafter(double, double) __ember_absent;
float nextafterf(float, float) __ember_absent;
long double nextafterl(long double, long double) __ember_absent;
double fdim(double, double) __ember_absent;
float fdimf(float, float) __ember_absent;
long double fdiml(long double, long double) __ember_absent;
/* A larger or smaller value can be chosen with isgreater or isless, which stay quiet on NaN
   operands. */
double fmax(double, double) __ember_absent;
float fmaxf(float, float) __ember_absent;
long double fmaxl(long double, long double) __ember_absent;
double fmin(double, double) __ember_absent;
float fminf(float, float) __ember_absent;
long double fminl(long double, long double) __ember_absent;
double fma(double, double, double) __ember_absent;
float fmaf(float, float, float) __ember_absent;
long double fmal(long double, long double, long double) __ember_absent;
#undef __ember_absent

#ifdef __cplusplus
}
#endif

#endif
