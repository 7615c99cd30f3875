/* interrupt: a signal whose handler was installed without SA_RESTART ends a stream read or
   write that waits on a pipe: the call returns with the error flag and errno EINTR, nothing
   read or written is lost, and the next call goes on where it stopped. */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/time.h>
#include "check.h"

/* A stream that retried the interrupted call would wait for ever: after a few ticks the
   handler frees the pipe itself (a byte in, or the pipe drained), so such a stream returns
   with the wrong result instead of hanging. */
static volatile int ticks;
static int rescue_fd = -1, rescue_by_reading;

static void on_alarm(int sig)
{
	(void)sig;
	if (++ticks == 5 && rescue_fd >= 0) {
		static char junk[65536];
		if (rescue_by_reading)
			while (read(rescue_fd, junk, sizeof junk) > 0) {}
		else
			write(rescue_fd, "ZZZZZZZZ\n", 9);
	}
}

static void start_ticks(int fd, int by_reading)
{
	ticks = 0;
	rescue_fd = fd;
	rescue_by_reading = by_reading;
	struct itimerval t = {{0, 20000}, {0, 20000}};
	setitimer(ITIMER_REAL, &t, NULL);
}

static void stop_ticks(void)
{
	struct itimerval t = {{0, 0}, {0, 0}};
	setitimer(ITIMER_REAL, &t, NULL);
	rescue_fd = -1;
}

static void check_fgets(void)
{
	int p[2];
	pipe(p);
	FILE *f = fdopen(p[0], "r");
	char line[64];

	/* A silent pipe, then half a line: the bytes taken come back with the rest of it. */
	static const char *const parts[] = {"", "ab", "cd"};
	for (unsigned i = 0; i < sizeof parts / sizeof parts[0]; i++) {
		write(p[1], parts[i], strlen(parts[i]));
		start_ticks(p[1], 0);
		errno = 0;
		CHECK(fgets(line, sizeof line, f) == NULL);
		stop_ticks();
		CHECK_INT(errno, EINTR);
		CHECK(ferror(f));
		CHECK(!feof(f));
		clearerr(f);
	}
	write(p[1], "e\nnext\n", 7);
	CHECK_STR(fgets(line, sizeof line, f), "abcde\n");
	CHECK_STR(fgets(line, sizeof line, f), "next\n");
	fclose(f);
	close(p[1]);
}

static void check_getline(void)
{
	int p[2];
	pipe(p);
	FILE *f = fdopen(p[0], "r");
	char *line = NULL;
	size_t size = 0;
	write(p[1], "ab", 2);
	start_ticks(p[1], 0);
	errno = 0;
	CHECK_INT(getline(&line, &size, f), -1);
	stop_ticks();
	CHECK_INT(errno, EINTR);
	CHECK(ferror(f));
	clearerr(f);
	write(p[1], "c\n", 2);
	CHECK_INT(getline(&line, &size, f), 4);
	CHECK_STR(line, "abc\n");
	free(line);
	fclose(f);
	close(p[1]);
}

static void check_getchar(void)
{
	int p[2];
	pipe(p);
	int saved = dup(0);
	dup2(p[0], 0);
	start_ticks(p[1], 0);
	errno = 0;
	CHECK_INT(getchar(), EOF);
	stop_ticks();
	CHECK_INT(errno, EINTR);
	CHECK(ferror(stdin));
	clearerr(stdin);
	write(p[1], "q", 1);
	CHECK_INT(getchar(), 'q');
	dup2(saved, 0);
	close(saved);
	close(p[0]);
	close(p[1]);
}

static void check_fread(void)
{
	int p[2];
	pipe(p);
	FILE *f = fdopen(p[0], "r");
	char got[8] = {0};

	/* Six bytes of two four-byte elements: one whole element, and the two bytes of the
	   second wait in the stream for the rest of it. */
	write(p[1], "012345", 6);
	start_ticks(p[1], 0);
	errno = 0;
	CHECK_INT(fread(got, 4, 2, f), 1);
	stop_ticks();
	CHECK_INT(errno, EINTR);
	CHECK(ferror(f));
	CHECK(!memcmp(got, "0123", 4));
	clearerr(f);
	write(p[1], "67", 2);
	CHECK_INT(fread(got, 4, 1, f), 1);
	CHECK(!memcmp(got, "4567", 4));

	/* A silent pipe: nothing at all. */
	start_ticks(p[1], 0);
	errno = 0;
	CHECK_INT(fread(got, 1, 3, f), 0);
	stop_ticks();
	CHECK_INT(errno, EINTR);
	fclose(f);
	close(p[1]);
}

static void check_fflush(void)
{
	int p[2];
	pipe(p);
	/* Fill the pipe to the brim without waiting. */
	fcntl(p[1], F_SETFL, O_NONBLOCK);
	static char fill[4096];
	size_t filled = 0;
	ssize_t n;
	while ((n = write(p[1], fill, sizeof fill)) > 0)
		filled += (size_t)n;
	while ((n = write(p[1], fill, 1)) > 0)
		filled += (size_t)n;
	fcntl(p[1], F_SETFL, 0);

	FILE *f = fdopen(p[1], "w");
	CHECK_INT(fputs("kept", f), 4);
	fcntl(p[0], F_SETFL, O_NONBLOCK);
	start_ticks(p[0], 1);
	errno = 0;
	CHECK_INT(fflush(f), EOF);
	stop_ticks();
	CHECK_INT(errno, EINTR);
	CHECK(ferror(f));

	/* Room again: the kept bytes go out, once. */
	static char junk[65536];
	size_t drained = 0;
	while ((n = read(p[0], junk, sizeof junk)) > 0)
		drained += (size_t)n;
	CHECK_INT(drained, filled);
	clearerr(f);
	CHECK_INT(fflush(f), 0);
	char got[8] = {0};
	CHECK_INT(read(p[0], got, sizeof got), 4);
	CHECK(!memcmp(got, "kept", 4));
	fclose(f);
	close(p[0]);
}

int main(void)
{
	/* Separate records for the new and the old action. */
	struct sigaction sa, old;
	memset(&sa, 0, sizeof sa);
	sa.sa_handler = on_alarm;
	sa.sa_flags = 0;
	CHECK_INT(sigaction(SIGALRM, &sa, &old), 0);

	check_fgets();
	check_getline();
	check_getchar();
	check_fread();
	check_fflush();
	return check_done();
}
