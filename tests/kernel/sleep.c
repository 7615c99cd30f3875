/* sleep.c: sleeping and the interval timer: clock_nanosleep's error numbers, sleep after an
   interruption, usleep through interruptions, alarm's rounding. Time bounds are generous. */
#include <errno.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>
#include <sys/time.h>
#include "check.h"

static volatile sig_atomic_t alarms;

static void on_alarm(int sig)
{
	(void)sig;
	alarms++;
}

static long long now_ms(void)
{
	struct timespec t;
	clock_gettime(CLOCK_MONOTONIC, &t);
	return t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

static void set_timer(long first_us, long every_us)
{
	struct itimerval t = {{every_us / 1000000, every_us % 1000000},
	                      {first_us / 1000000, first_us % 1000000}};
	CHECK_INT(setitimer(ITIMER_REAL, &t, 0), 0);
}

static void nanosleeps(void)
{
	struct timespec short_sleep = {0, 20000000}, bad = {0, 1000000000}, rem;
	long long start = now_ms();
	CHECK_INT(nanosleep(&short_sleep, 0), 0);
	CHECK(now_ms() - start >= 19);
	CHECK_INT(clock_nanosleep(CLOCK_MONOTONIC, 0, &short_sleep, &rem), 0);

	/* clock_nanosleep returns the error number itself. */
	errno = 0;
	CHECK_INT(clock_nanosleep(CLOCK_MONOTONIC, 0, &bad, 0), EINVAL);
	CHECK_INT(errno, EINVAL);
	CHECK_INT(clock_nanosleep(12345, 0, &short_sleep, 0), EINVAL);
	errno = 0;
	CHECK_INT(nanosleep(&bad, 0), -1);
	CHECK_INT(errno, EINVAL);

	/* An absolute sleep until a moment already past returns at once. */
	struct timespec past;
	clock_gettime(CLOCK_MONOTONIC, &past);
	past.tv_sec -= 1;
	CHECK_INT(clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &past, 0), 0);
}

static void interrupted(void)
{
	/* Interrupted after 1.5 of 3 seconds: the 1.5 seconds left become 1, not 2. */
	alarms = 0;
	set_timer(1500000, 0);
	CHECK_INT(sleep(3), 1);
	CHECK_INT(alarms, 1);

	errno = 0;
	struct timespec ts = {1, 0}, rem = {-1, -1};
	set_timer(200000, 0);
	CHECK_INT(nanosleep(&ts, &rem), -1);
	CHECK_INT(errno, EINTR);
	CHECK(rem.tv_sec == 0 && rem.tv_nsec > 0);

	/* usleep goes on sleeping through a timer that fires every 50 ms. */
	alarms = 0;
	set_timer(50000, 50000);
	long long start = now_ms();
	CHECK_INT(usleep(500000), 0);
	long long slept = now_ms() - start;
	set_timer(0, 0);
	CHECK(slept >= 495);
	CHECK(alarms >= 2);
}

static void alarms_left(void)
{
	CHECK_INT(alarm(0), 0);
	CHECK_INT(alarm(10), 0);
	unsigned left = alarm(0);
	CHECK(left == 10 || left == 9);
	CHECK_INT(alarm(0), 0);

	/* Part of a second left counts as a whole second. */
	set_timer(2500000, 0);
	CHECK_INT(alarm(0), 3);
	set_timer(500000, 0);
	CHECK_INT(alarm(0), 1);

	/* The alarm fires. */
	alarms = 0;
	CHECK_INT(alarm(1), 0);
	errno = 0;
	CHECK_INT(pause(), -1);
	CHECK_INT(errno, EINTR);
	CHECK_INT(alarms, 1);
}

int main(void)
{
	struct sigaction sa = {0};
	sa.sa_handler = on_alarm;
	CHECK_INT(sigaction(SIGALRM, &sa, 0), 0);
	nanosleeps();
	interrupted();
	alarms_left();
	return check_done();
}
