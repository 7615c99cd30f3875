// exact.cpp: absolute values and square roots, each one exact instruction of the VFP unit.
#include <math.h>
#include "internal/platform.h"

static_assert(sizeof(long double) == sizeof(double), "the EABI's long double is a double");

extern "C" {

double fabs(double x)
{
	double r;
	asm("vabs.f64 %P0, %P1" : "=w"(r) : "w"(x));
	return r;
}

float fabsf(float x)
{
	float r;
	asm("vabs.f32 %0, %1" : "=t"(r) : "t"(x));
	return r;
}

long double fabsl(long double x)
{
	return fabs(static_cast<double>(x));
}

// Correctly rounded by the processor; a negative operand gives the default NaN.
double sqrt(double x)
{
	double r;
	asm("vsqrt.f64 %P0, %P1" : "=w"(r) : "w"(x));
	return r;
}

float sqrtf(float x)
{
	float r;
	asm("vsqrt.f32 %0, %1" : "=t"(r) : "t"(x));
	return r;
}

long double sqrtl(long double x)
{
	return sqrt(static_cast<double>(x));
}

}
