// timex.cpp: the clock discipline, through the kernel's 64-bit record.
#include <sys/timex.h>
#include <time.h>
#include "syscalls/kernel.h"

static_assert(sizeof(kernel_timex) == 208, "the kernel's timex record is 208 bytes");

extern "C" {

// Both ways field by field: the kernel reads only the fields the modes name, but the whole
// record goes, so nothing uninitialised reaches it. Values the kernel hands back fit a long
// (they are bounded by its own limits), except the seconds, which the timeval keeps whole.
int clock_adjtime(clockid_t clock, struct timex *t)
{
	kernel_timex k = {};
	k.modes = t->modes;
	k.offset = t->offset;
	k.freq = t->freq;
	k.maxerror = t->maxerror;
	k.esterror = t->esterror;
	k.status = t->status;
	k.constant = t->constant;
	k.precision = t->precision;
	k.tolerance = t->tolerance;
	k.time_sec = t->time.tv_sec;
	k.time_usec = t->time.tv_usec;
	k.tick = t->tick;
	k.ppsfreq = t->ppsfreq;
	k.jitter = t->jitter;
	k.shift = t->shift;
	k.stabil = t->stabil;
	k.jitcnt = t->jitcnt;
	k.calcnt = t->calcnt;
	k.errcnt = t->errcnt;
	k.stbcnt = t->stbcnt;
	k.tai = t->tai;
	int state = sys_clock_adjtime64(clock, &k);
	if (state < 0)
		return state;
	t->modes = k.modes;
	t->offset = (long)k.offset;
	t->freq = (long)k.freq;
	t->maxerror = (long)k.maxerror;
	t->esterror = (long)k.esterror;
	t->status = k.status;
	t->constant = (long)k.constant;
	t->precision = (long)k.precision;
	t->tolerance = (long)k.tolerance;
	t->time.tv_sec = k.time_sec;
	t->time.tv_usec = (long)k.time_usec;
	t->tick = (long)k.tick;
	t->ppsfreq = (long)k.ppsfreq;
	t->jitter = (long)k.jitter;
	t->shift = k.shift;
	t->stabil = (long)k.stabil;
	t->jitcnt = (long)k.jitcnt;
	t->calcnt = (long)k.calcnt;
	t->errcnt = (long)k.errcnt;
	t->stbcnt = (long)k.stbcnt;
	t->tai = k.tai;
	return state;
}

int adjtimex(struct timex *t)
{
	return clock_adjtime(CLOCK_REALTIME, t);
}

int ntp_adjtime(struct timex *t)
{
	return clock_adjtime(CLOCK_REALTIME, t);
}

}
