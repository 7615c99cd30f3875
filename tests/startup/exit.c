/* exit.c: at-exit handlers run newest first with the status, handlers added while exit runs
   them are skipped, a handler that calls exit again does not start the walk over, and stream
   output still pending is flushed after the handlers. With an argument, the handler that calls
   exit again is registered between B and C. */
#include <stdio.h>
#include <stdlib.h>

static int token;

static void late(int status, void *argument)
{
	(void)argument;
	printf("late%d:", status);
}

static void first(void)
{
	printf("A:");
}

static void second(int status, void *argument)
{
	printf("B%d%s:", status, argument == &token ? "+arg" : "-arg");
}

static void third(int status, void *argument)
{
	printf("C%d%s:", status, argument == NULL ? "" : "?");
	on_exit(late, NULL);
}

/* Calls exit again: the walk goes on with the handlers registered before this one. */
static void again(int status, void *argument)
{
	(void)argument;
	printf("again%d:", status);
	exit(7);
}

int main(int argc, char **argv)
{
	(void)argv;
	if (atexit(first) != 0 || on_exit(second, &token) != 0)
		return 1;
	if (argc > 1 && on_exit(again, NULL) != 0)
		return 1;
	if (on_exit(third, NULL) != 0)
		return 1;
	/* no newline: only the flush in exit writes this to a file or pipe */
	printf("main:");
	return 3;
}
