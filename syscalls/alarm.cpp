// alarm.cpp: alarm over the real-time interval timer.
#include <unistd.h>
#include <sys/time.h>

extern "C" unsigned int alarm(unsigned int seconds)
{
	struct itimerval timer = {{0, 0}, {(long)seconds, 0}};
	// The previous timer is written over the new one in the same record.
	setitimer(ITIMER_REAL, &timer, &timer);
	return (unsigned int)timer.it_value.tv_sec + (timer.it_value.tv_usec != 0);
}
