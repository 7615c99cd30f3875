/* exit.c: at-exit handlers run newest first with the status, handlers added while exit runs
   them are skipped, and stream output still pending is flushed after the handlers. */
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

int main(void)
{
	if (atexit(first) != 0 || on_exit(second, &token) != 0 || on_exit(third, NULL) != 0)
		return 1;
	/* no newline: only the flush in exit writes this to a file or pipe */
	printf("main:");
	return 3;
}
