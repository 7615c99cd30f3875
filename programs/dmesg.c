/* dmesg: prints the kernel log. -c clears it after reading, -C only clears it, -r keeps each
   record's <priority> prefix, -u shows only the records user space wrote (user facility). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/klog.h>
#include <unistd.h>

#include "output.h"

/* The kernel's klogctl requests. */
enum {
	SYSLOG_ACTION_READ_ALL = 3, SYSLOG_ACTION_READ_CLEAR = 4, SYSLOG_ACTION_CLEAR = 5,
	SYSLOG_ACTION_SIZE_BUFFER = 10,
};

int main(int argc, char **argv)
{
	int action = SYSLOG_ACTION_READ_ALL, raw = 0, user_only = 0, size, c;
	char *log, *line, *rest;

	check_output_at_exit("dmesg");

	while ((c = getopt(argc, argv, "cCru")) != -1) {
		switch (c) {
		case 'c': action = SYSLOG_ACTION_READ_CLEAR; break;
		case 'C': action = SYSLOG_ACTION_CLEAR; break;
		case 'r': raw = 1; break;
		case 'u': user_only = 1; break;
		default:
			fprintf(stderr, "usage: dmesg [-c | -C] [-r] [-u]\n");
			return 2;
		}
	}
	if (action == SYSLOG_ACTION_CLEAR) {
		if (klogctl(SYSLOG_ACTION_CLEAR, NULL, 0) != 0) {
			perror("dmesg: clear");
			return 1;
		}
		return 0;
	}
	size = klogctl(SYSLOG_ACTION_SIZE_BUFFER, NULL, 0);
	log = size > 0 ? malloc(size + 1) : NULL;
	if (log == NULL || (size = klogctl(action, log, size)) < 0) {
		perror("dmesg");
		return 1;
	}
	log[size] = '\0';
	/* Each record reads "<N>text": N is facility * 8 + level, and user space is facility 1. */
	for (line = strtok_r(log, "\n", &rest); line != NULL; line = strtok_r(NULL, "\n", &rest)) {
		char *text = line;
		long priority = -1;
		if (line[0] == '<') {
			priority = strtol(line + 1, &text, 10);
			text = *text == '>' ? text + 1 : line;
		}
		if (user_only && priority >> 3 != 1)
			continue;
		puts(raw ? line : text);
	}
	free(log);
	return 0;
}
