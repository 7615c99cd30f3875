// platform.h: the 32-bit ARM facts the library is written against, checked once.
#ifndef EMBER_INTERNAL_PLATFORM_H
#define EMBER_INTERNAL_PLATFORM_H

#if !defined(__arm__) || !defined(__thumb2__)
#error "ember is built for ARMv7-A in Thumb-2 code"
#endif
#if !defined(__ARM_EABI__) || !defined(__ARM_PCS_VFP)
#error "ember follows the ARM EABI with the hard-float calling convention"
#endif
#if !defined(__ARMEL__)
#error "ember expects little-endian ARM"
#endif

#include <bits/off_t.h>
#include <bits/time_t.h>
#include <bits/sigset_t.h>
#include <bits/timespec.h>
#include <bits/timeval.h>

// With long only 4 bytes wide, 64-bit offsets and times need long long or the off_t and time_t
// types.
static_assert(sizeof(int) == 4 && sizeof(long) == 4 && sizeof(void *) == 4, "ILP32");
// This 8-byte alignment adds padding before a 64-bit member that follows a 4-byte one in a struct.
static_assert(sizeof(long long) == 8 && alignof(long long) == 8, "EABI 64-bit integers are 8-aligned");
static_assert(sizeof(off_t) == 8 && sizeof(time_t) == 8, "64-bit file offsets and times");
// Any other size would disagree with the signal-set size the kernel is told.
static_assert(sizeof(sigset_t) == 8, "the kernel is always given a signal-set size of 8");
static_assert(sizeof(struct timespec) == 16 && sizeof(struct timeval) == 16,
              "time records match the kernel's 64-bit layout");
// Bytes read through plain char range from 0 to 255, with no sign extension.
static_assert(static_cast<char>(-1) > 0, "plain char is unsigned on ARM");

#endif
