/* sys/timex.h: reading and tuning the kernel's clock discipline. */
#ifndef _SYS_TIMEX_H
#define _SYS_TIMEX_H

#include <bits/timeval.h>
#include <bits/clockid_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The fields are the standard longs; the library converts to and from the kernel's record of
   64-bit fields, so the time field keeps its 64-bit seconds. */
struct timex {
	/* A mask of ADJ_ bits naming the fields the call writes; 0 changes nothing and only reads the
	   clock state back. */
	unsigned int modes;
	long offset;
	long freq;
	long maxerror;
	long esterror;
	/* STA_ bits; those outside STA_RONLY change only when modes has ADJ_STATUS. */
	int status;
	long constant;
	long precision;
	long tolerance;
	struct timeval time;
	long tick;
	long ppsfreq;
	long jitter;
	int shift;
	long stabil;
	long jitcnt;
	long calcnt;
	long errcnt;
	long stbcnt;
	int tai;
	int __reserved[11];
};

/* Each ADJ_ bit selects one field for modes, except ADJ_MICRO and ADJ_NANO, which pick the unit of
   offset. */
#define ADJ_OFFSET            0x0001
#define ADJ_FREQUENCY         0x0002
#define ADJ_MAXERROR          0x0004
#define ADJ_ESTERROR          0x0008
#define ADJ_STATUS            0x0010
#define ADJ_TIMECONST         0x0020
#define ADJ_TAI               0x0080
#define ADJ_SETOFFSET         0x0100
#define ADJ_MICRO             0x1000
#define ADJ_NANO              0x2000
#define ADJ_TICK              0x4000
/* Both hold the ADJ_OFFSET bit: 0x8001 is 0x8000 | ADJ_OFFSET, and 0xa001 adds ADJ_NANO's 0x2000
   to that. */
#define ADJ_OFFSET_SINGLESHOT 0x8001
#define ADJ_OFFSET_SS_READ    0xa001

/* The MOD_ names are aliases of the ADJ_ bits, so either set can fill modes. */
#define MOD_OFFSET    ADJ_OFFSET
#define MOD_FREQUENCY ADJ_FREQUENCY
#define MOD_MAXERROR  ADJ_MAXERROR
#define MOD_ESTERROR  ADJ_ESTERROR
#define MOD_STATUS    ADJ_STATUS
#define MOD_TIMECONST ADJ_TIMECONST
#define MOD_CLKB      ADJ_TICK
#define MOD_CLKA      ADJ_OFFSET_SINGLESHOT
#define MOD_TAI       ADJ_TAI
#define MOD_MICRO     ADJ_MICRO
#define MOD_NANO      ADJ_NANO

#define STA_PLL       0x0001
#define STA_PPSFREQ   0x0002
#define STA_PPSTIME   0x0004
#define STA_FLL       0x0008
#define STA_INS       0x0010
#define STA_DEL       0x0020
#define STA_UNSYNC    0x0040
#define STA_FREQHOLD  0x0080
#define STA_PPSSIGNAL 0x0100
#define STA_PPSJITTER 0x0200
#define STA_PPSWANDER 0x0400
#define STA_PPSERROR  0x0800
#define STA_CLOCKERR  0x1000
#define STA_NANO      0x2000
#define STA_MODE      0x4000
#define STA_CLK       0x8000
/* Status bits only the kernel sets; writing status leaves them as they were. */
#define STA_RONLY (STA_PPSSIGNAL | STA_PPSJITTER | STA_PPSWANDER | STA_PPSERROR | \
                   STA_CLOCKERR | STA_NANO | STA_MODE | STA_CLK)

/* TIME_INS and TIME_DEL mark a pending leap second, TIME_OOP one in progress, TIME_WAIT one just
   past. */
#define TIME_OK    0
#define TIME_INS   1
#define TIME_DEL   2
#define TIME_OOP   3
#define TIME_WAIT  4
#define TIME_ERROR 5
#define TIME_BAD   TIME_ERROR

/* The clock state (TIME_OK ...), or -1. adjtimex and ntp_adjtime act on CLOCK_REALTIME. */
int adjtimex(struct timex *buffer);
int ntp_adjtime(struct timex *buffer);
int clock_adjtime(clockid_t clock, struct timex *buffer);

#ifdef __cplusplus
}
#endif

#endif
