/* scheduling.c: policies, priorities and their ranges, the CPU set macros, personas,
   namespaces, memory locking, the clock discipline and process accounting. */
#include <errno.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>
#include <sys/mman.h>
#include <sys/personality.h>
#include <sys/timex.h>
#include "check.h"

static void policies(void)
{
	static const struct { int policy, min, max; } ranges[] = {
		{ SCHED_OTHER, 0, 0 }, { SCHED_FIFO, 1, 99 }, { SCHED_RR, 1, 99 },
		{ SCHED_BATCH, 0, 0 }, { SCHED_IDLE, 0, 0 },
	};
	for (unsigned i = 0; i < sizeof ranges / sizeof ranges[0]; i++) {
		CHECK_INT(sched_get_priority_min(ranges[i].policy), ranges[i].min);
		CHECK_INT(sched_get_priority_max(ranges[i].policy), ranges[i].max);
	}
	errno = 0;
	CHECK_INT(sched_get_priority_max(42), -1);
	CHECK_INT(errno, EINVAL);
	CHECK_INT(sched_getscheduler(0), SCHED_OTHER);
	/* p starts at 7 so that sched_getparam is seen to overwrite it with 0, the only priority
	   SCHED_OTHER takes; writing that 0 back succeeds, while 5 is out of the policy's range and
	   refused. */
	struct sched_param p = { 7 };
	CHECK_INT(sched_getparam(0, &p), 0);
	CHECK_INT(p.sched_priority, 0);
	CHECK_INT(sched_setparam(0, &p), 0);
	p.sched_priority = 5;
	errno = 0;
	CHECK_INT(sched_setparam(0, &p), -1);
	CHECK_INT(errno, EINVAL);
	errno = 0;
	CHECK_INT(sched_getscheduler(-1), -1);
	CHECK_INT(errno, EINVAL);
	/* Both fields start at -1, so the range check shows sched_rr_get_interval wrote the whole
	   record. */
	struct timespec t = { -1, -1 };
	CHECK_INT(sched_rr_get_interval(0, &t), 0);
	CHECK(t.tv_sec >= 0 && t.tv_nsec >= 0 && t.tv_nsec < 1000000000);
	CHECK_INT(sched_yield(), 0);
}

static void cpu_sets(void)
{
	cpu_set_t a, b, r;
	CPU_ZERO(&a);
	CPU_ZERO(&b);
	CPU_SET(0, &a);
	/* CPU 33 lies past the first 32-bit word and 1023 near the far end, so the macros are
	   exercised across words, not just within one. */
	CPU_SET(33, &a);
	CPU_SET(1023, &a);
	CPU_SET(33, &b);
	CPU_SET(64, &b);
	CHECK_INT(CPU_COUNT(&a), 3);
	CHECK(CPU_ISSET(1023, &a) && !CPU_ISSET(1022, &a));
	/* Worked counts: a = {0, 33, 1023} and b = {33, 64}; AND keeps {33}, OR gives four, XOR drops
	   the shared 33 and leaves {0, 64, 1023}. */
	CPU_AND(&r, &a, &b);
	CHECK_INT(CPU_COUNT(&r), 1);
	CHECK(CPU_ISSET(33, &r));
	CPU_OR(&r, &a, &b);
	CHECK_INT(CPU_COUNT(&r), 4);
	CPU_XOR(&r, &a, &b);
	CHECK_INT(CPU_COUNT(&r), 3);
	CHECK(!CPU_ISSET(33, &r) && CPU_ISSET(64, &r));
	CHECK(!CPU_EQUAL(&a, &b));
	/* Clearing 0 and 1023 and adding 64 turns a into {33, 64}, exactly b. */
	CPU_CLR(0, &a);
	CPU_CLR(1023, &a);
	CPU_SET(64, &a);
	CHECK(CPU_EQUAL(&a, &b));

	/* A set for 40 processors is two words; bits past its end are neither set nor seen. */
	size_t size = CPU_ALLOC_SIZE(40);
	CHECK_INT(size, 8);
	cpu_set_t *d = CPU_ALLOC(40);
	CHECK(d != NULL);
	CPU_ZERO_S(size, d);
	CPU_SET_S(39, size, d);
	CPU_SET_S(64, size, d);
	CHECK(CPU_ISSET_S(39, size, d));
	CHECK(!CPU_ISSET_S(64, size, d));
	CHECK_INT(CPU_COUNT_S(size, d), 1);
	CPU_CLR_S(39, size, d);
	CHECK_INT(CPU_COUNT_S(size, d), 0);
	CPU_FREE(d);
	/* A single processor still takes a whole 4-byte word; the 33rd spills into a second one. */
	CHECK_INT(CPU_ALLOC_SIZE(1), 4);
	CHECK_INT(CPU_ALLOC_SIZE(32), 4);
	CHECK_INT(CPU_ALLOC_SIZE(33), 8);
}

static void processes(void)
{
	/* 0xffffffff only queries; each other call answers the persona it replaced, so the sequence
	   sets a persona, reads it back and restores the first. */
	int persona = personality(0xffffffff);
	CHECK(persona >= 0);
	CHECK_INT(personality(PER_LINUX | ADDR_NO_RANDOMIZE), persona);
	CHECK_INT(personality(0xffffffff), PER_LINUX | ADDR_NO_RANDOMIZE);
	CHECK_INT(personality((unsigned long)persona), PER_LINUX | ADDR_NO_RANDOMIZE);
	/* unshare with no flags changes nothing and succeeds; -1 is no namespace descriptor, hence
	   EBADF. */
	CHECK_INT(unshare(0), 0);
	errno = 0;
	CHECK_INT(setns(-1, 0), -1);
	CHECK_INT(errno, EBADF);

	static char page[8192];
	CHECK_INT(mlock(page, sizeof page), 0);
	CHECK_INT(munlock(page, sizeof page), 0);
	errno = 0;
	CHECK_INT(mlockall(0x100), -1);
	CHECK_INT(errno, EINVAL);
	CHECK_INT(munlockall(), 0);

	/* Turning accounting off when it is off succeeds; a directory is no accounting file. */
	int off = acct(NULL);
	/* errno is consulted only after acct has failed, so a stale value cannot trigger the skip. */
	if (off != 0 && errno == ENOSYS) {
		check_put("SKIP: acct: the kernel has no process accounting\n");
	} else {
		CHECK_INT(off, 0);
		errno = 0;
		CHECK_INT(acct("/"), -1);
		CHECK(errno == EACCES || errno == EISDIR);
	}
}

static void clock_discipline(void)
{
	/* With modes zero, adjtimex only reads; its result is the clock state, not a success flag. */
	struct timex t = { 0 };
	int state = adjtimex(&t);
	CHECK(state >= TIME_OK && state <= TIME_ERROR);
	/* The kernel's tick is 10^6 / USER_HZ microseconds, its tolerance 500 ppm in 16.16. */
	CHECK_INT(t.tick, 10000);
	CHECK_INT(t.tolerance, 500L << 16);
	CHECK(t.time.tv_sec > 1600000000);
	CHECK(t.time.tv_usec >= 0 && t.time.tv_usec < 1000000000);
	struct timex u = { 0 };
	/* u is still all zero, so clock_adjtime and ntp_adjtime only read the same state adjtimex
	   reported. */
	CHECK_INT(clock_adjtime(CLOCK_REALTIME, &u), state);
	CHECK_INT(u.tick, t.tick);
	CHECK_INT(ntp_adjtime(&u), state);
	struct timex bad = { 0 };
	bad.modes = ADJ_TICK;
	bad.tick = 1;
	errno = 0;
	CHECK_INT(adjtimex(&bad), -1);
	CHECK_INT(errno, EINVAL);
	errno = 0;
	CHECK_INT(clock_adjtime(12345, &u), -1);
	CHECK_INT(errno, EINVAL);
}

int main(void)
{
	/* None of these groups needs a scratch directory; check_done's answer becomes the exit status. */
	policies();
	cpu_sets();
	processes();
	clock_discipline();
	return check_done();
}
