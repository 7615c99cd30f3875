/* kmsg: kmsg [-p LEVEL] [-t TAG] MESSAGE... writes one line to the kernel log at LEVEL (0 to 7,
   default 6, informational) under TAG (default "kmsg"). */
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <syslog.h>
#include <unistd.h>

#include "output.h"

int main(int argc, char **argv)
{
	const char *tag = "kmsg";
	char message[1024] = "";
	int level = LOG_INFO, c;

	check_output_at_exit("kmsg");

	while ((c = getopt(argc, argv, "p:t:")) != -1) {
		switch (c) {
		case 'p':
			if (optarg[0] < '0' || optarg[0] > '7' || optarg[1] != '\0')
				goto usage;
			level = optarg[0] - '0';
			break;
		case 't': tag = optarg; break;
		default: goto usage;
		}
	}
	if (optind == argc)
		goto usage;
	for (int i = optind; i < argc; i++) {
		if (i > optind)
			strlcat(message, " ", sizeof message);
		strlcat(message, argv[i], sizeof message);
	}
	/* openlog reports nothing itself, but leaves errno set when the log cannot be opened. */
	errno = 0;
	openlog(tag, 0, LOG_USER);
	if (errno != 0) {
		perror("kmsg: /dev/kmsg");
		return 1;
	}
	syslog(LOG_USER | level, "%s", message);
	closelog();
	return 0;
usage:
	fprintf(stderr, "usage: kmsg [-p LEVEL] [-t TAG] MESSAGE...\n");
	return 2;
}
