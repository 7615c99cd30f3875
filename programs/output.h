/* output.h: the last check of every tool: whatever way main ends, standard output must have
   been written in full, or the tool says so and exits with status 1. */
#ifndef PROGRAMS_OUTPUT_H
#define PROGRAMS_OUTPUT_H

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const char *output_tool;

static void output_check(void)
{
	/* The error flag tells of a write that failed before; the flush and the close find the
	   rest (a full disk, a closed pipe, a file system that reports late). */
	int failed_before = ferror(stdout);
	if (fflush(stdout) != 0 || fclose(stdout) != 0) {
		fprintf(stderr, "%s: write: %s\n", output_tool, strerror(errno));
		_exit(1);
	}
	if (failed_before) {
		fprintf(stderr, "%s: write error on standard output\n", output_tool);
		_exit(1);
	}
}

/* Called first thing in main; the check runs at exit, after main has returned. */
static void check_output_at_exit(const char *tool)
{
	output_tool = tool;
	atexit(output_check);
}

#endif
