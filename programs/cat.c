/* cat: copies each named file (or standard input for none, or for "-") to standard output. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "output.h"

/* Returns 0 once everything read from fd has reached standard output, -1 when read fails (errno is
   left from read), and -2 when write fails, which it has already reported; main stops at once on
   -2. */
static int copy(int fd)
{
	char buffer[4096];
	ssize_t got;

	while ((got = read(fd, buffer, sizeof buffer)) > 0) {
		/* A write may take only part of the buffer, so this loop keeps writing from where it
		   stopped until all got bytes are out. */
		for (ssize_t done = 0; done < got; ) {
			ssize_t put = write(STDOUT_FILENO, buffer + done, got - done);
			if (put < 0) {
				perror("cat: write");
				return -2;
			}
			done += put;
		}
	}
	return got < 0 ? -1 : 0;
}

int main(int argc, char **argv)
{
	int status = 0;

	check_output_at_exit("cat");

	/* Only the first argument is checked for an option; a lone "-" passes and stands for standard
	   input. */
	if (argc > 1 && argv[1][0] == '-' && argv[1][1] != '\0') {
		fprintf(stderr, "usage: cat [FILE]...\n");
		return 2;
	}
	/* With no arguments, standard input is the only input. */
	if (argc == 1 && copy(STDIN_FILENO) != 0) {
		perror("cat: standard input");
		return 1;
	}
	for (int i = 1; i < argc; i++) {
		int fd = strcmp(argv[i], "-") == 0 ? STDIN_FILENO : open(argv[i], O_RDONLY);
		int result;

		if (fd < 0) {
			fprintf(stderr, "cat: %s: %s\n", argv[i], strerror(errno));
			status = 1;
			continue;
		}
		result = copy(fd);
		if (result == -1)
			fprintf(stderr, "cat: %s: %s\n", argv[i], strerror(errno));
		if (fd != STDIN_FILENO)
			close(fd);
		if (result == -2)
			return 1;
		if (result != 0)
			status = 1;
	}
	return status;
}
